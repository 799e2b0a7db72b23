/*
 * Turns a touch into at most one button call-back. The menu's listener picks the front-most usable
 * item when the touch begins, holds it weakly for the rest of the touch, and switches it between
 * its two images as the finger leaves and returns. The call-back runs on release only if the
 * finger is then over that same item.
 */
#include "engine/menu.h"

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/touch.h"

namespace eng {

// ---- item ----

MenuItemImage::MenuItemImage() {
  setAnchorPoint({0.5f, 0.5f});
  setCascadeOpacityEnabled(true);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback) {
  MenuItemImage* item = make<MenuItemImage>();
  if (!item->init()) return nullptr;
  item->normal_ = Sprite::create();
  item->selectedImg_ = Sprite::create();
  for (Sprite* s : {item->normal_, item->selectedImg_}) {
    // Both images start at the item's lower left corner, the origin of the box that hitTest
    // checks.
    s->setAnchorPoint({0, 0});
    item->addChild(s);
  }
  item->selectedImg_->setVisible(false);
  item->setNormalImage(normal);
  item->setSelectedImage(selected);
  item->setCallback(std::move(callback));
  return item;
}

void MenuItemImage::setNormalImage(const std::string& file) {
  if (!file.empty()) normal_->setTexture(file);
  // The item takes the size of the normal image, even when no file was given; the selected image
  // does not change the touch area.
  setContentSize(normal_->getContentSize());
}

void MenuItemImage::setSelectedImage(const std::string& file) {
  if (!file.empty()) selectedImg_->setTexture(file);
}

void MenuItemImage::setEnabled(bool e) {
  // An item disabled while pressed goes back to its normal image first.
  if (!e && selected_) unselected();
  enabled_ = e;
}

void MenuItemImage::selected() {
  if (!enabled_) return;
  selected_ = true;
  normal_->setVisible(false);
  selectedImg_->setVisible(true);
}

void MenuItemImage::unselected() {
  selected_ = false;
  normal_->setVisible(true);
  selectedImg_->setVisible(false);
}

void MenuItemImage::activate() {
  if (enabled_ && callback_) callback_(this);
}

bool MenuItemImage::hitTest(Vec2 world) const {
  const Vec2 p = convertToNodeSpace(world);
  return Rect(0, 0, size_.width, size_.height).containsPoint(p);
}

// ---- menu ----

namespace {

// Hiding a parent leaves the child's own flag as it was, so the whole chain has to be walked.
bool shownWithAncestors(const Node* n) {
  for (; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return true;
}

}  // namespace

Menu* Menu::create() {
  Menu* m = make<Menu>();
  return m->init() ? m : nullptr;
}

bool Menu::init() {
  if (!Node::init()) return false;
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(director().getWinSize());
  setCascadeOpacityEnabled(true);

  // The item the finger went down on; only that one can fire.
  auto pressed = std::make_shared<std::weak_ptr<Node>>();
  auto listener = TouchListener::create();
  listener->swallowTouches = true;
  listener->onTouchBegan = [this, pressed](Touch* t) {
    if (!isRunning() || !enabled_ || !shownWithAncestors(this)) return false;
    MenuItemImage* item = itemAt(t->getLocation());
    if (!item) return false;
    *pressed = item->shared_from_this();
    selectedItem_ = item;
    item->selected();
    return true;
  };
  // Null once the pressed item has been destroyed, so the handlers below then leave it alone.
  auto pressedItem = [pressed]() -> MenuItemImage* {
    auto p = pressed->lock();
    return p ? static_cast<MenuItemImage*>(p.get()) : nullptr;
  };
  listener->onTouchMoved = [this, pressedItem](Touch* t) {
    MenuItemImage* item = pressedItem();
    if (!item) return;
    // itemAt skips disabled and hidden items, so an item disabled during the touch counts as left
    // and won't fire.
    const bool over = itemAt(t->getLocation()) == item;
    if (over && !item->isSelected()) {
      item->selected();
      selectedItem_ = item;
    } else if (!over && item->isSelected()) {
      item->unselected();
      selectedItem_ = nullptr;
    }
  };
  listener->onTouchEnded = [this, pressed, pressedItem](Touch* t) {
    MenuItemImage* item = pressedItem();
    pressed->reset();
    selectedItem_ = nullptr;
    if (!item) return;
    const bool over = itemAt(t->getLocation()) == item;
    item->unselected();
    if (over) item->activate();  // may replace the scene: nothing of the menu is used after it
  };
  listener->onTouchCancelled = [this, pressed, pressedItem](Touch*) {
    if (MenuItemImage* item = pressedItem()) item->unselected();
    pressed->reset();
    selectedItem_ = nullptr;
  };
  addTouchListener(listener);
  return true;
}

MenuItemImage* Menu::itemAt(Vec2 world) const {
  const auto& children = getChildren();
  // Children are kept in draw order, so going backwards finds the front-most item where two
  // overlap.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItemImage*>(it->get());
    if (item && item->isEnabled() && item->isVisible() && item->hitTest(world)) return item;
  }
  return nullptr;
}

}  // namespace eng
