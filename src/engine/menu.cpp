/*
 * Draws image buttons and turns touches and pointer moves into presses, call-backs, highlights and
 * tooltips. One touch listener, built in Menu::init, picks the front-most enabled item on began,
 * swaps its pictures as the finger slides off and back, and fires the call-back on ended if the
 * finger is still over it. Hovering takes its own path through the same listener: it moves the
 * highlight and starts a named timer that later adds a tooltip to the running scene. The pressed
 * item, hovered item and tooltip are held weakly and locked at each use, so one destroyed
 * meanwhile reads as null.
 */
#include "engine/menu.h"

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/tooltip.h"
#include "engine/touch.h"
#include "engine/translation.h"

namespace eng {

namespace {

// Out of 255, so about 27 percent of the picture is added.
constexpr uint8_t kGlow = 70;  // how much of its own picture a hovered item gets added over it
constexpr const char* kTooltipTimer = "tooltip";

}  // namespace

// ---- item ----

MenuItemImage::MenuItemImage() {
  setAnchorPoint({0.5f, 0.5f});
  setCascadeOpacityEnabled(true);
}

// The item belongs to the release pool until a parent adopts it, so add it to a menu within the
// frame.
MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback) {
  MenuItemImage* item = make<MenuItemImage>();
  if (!item->init()) return nullptr;
  item->normal_ = Sprite::create();
  item->selectedImg_ = Sprite::create();
  item->glow_ = Sprite::create();
  // All three pictures sit at the item's origin, so they overlap exactly when they have the same
  // size.
  for (Sprite* s : {item->normal_, item->selectedImg_, item->glow_}) {
    s->setAnchorPoint({0, 0});
    item->addChild(s);
  }
  item->selectedImg_->setVisible(false);
  item->glow_->setAdditiveBlending(true);
  item->glow_->setOpacity(kGlow);
  item->glow_->setVisible(false);
  // The image setters use the sprites unchecked, so they can run only once the sprites exist.
  item->setNormalImage(normal);
  item->setSelectedImage(selected);
  item->setCallback(std::move(callback));
  return item;
}

void MenuItemImage::setNormalImage(const std::string& file) {
  if (!file.empty()) {
    normal_->setTexture(file);
    glow_->setTexture(file);
  }
  // The tap area follows the normal picture alone; a larger selected picture does not widen it.
  setContentSize(normal_->getContentSize());
}

void MenuItemImage::setHovered(bool hovered) {
  hovered_ = hovered;
  showGlow();
}

// Every setter that changes one of these three flags calls this. The glow repeats the normal
// picture, so it must go while the selected one shows.
void MenuItemImage::showGlow() { glow_->setVisible(hovered_ && !selected_ && enabled_); }

void MenuItemImage::setSelectedImage(const std::string& file) {
  if (!file.empty()) selectedImg_->setTexture(file);
}

void MenuItemImage::setEnabled(bool e) {
  // An item disabled in mid-press gets its normal picture back here; otherwise it would stay drawn
  // as pressed.
  if (!e && selected_) unselected();
  enabled_ = e;
  showGlow();
}

void MenuItemImage::selected() {
  if (!enabled_) return;
  selected_ = true;
  normal_->setVisible(false);
  selectedImg_->setVisible(true);
  showGlow();
}

void MenuItemImage::unselected() {
  selected_ = false;
  normal_->setVisible(true);
  selectedImg_->setVisible(false);
  showGlow();
}

void MenuItemImage::activate() {
  if (enabled_ && callback_) callback_(this);
}

// The point is brought into the item's own space, so scale and rotation count: a 100 by 40 item at
// scale 2 takes taps over 200 by 80 world units. Transparent pixels inside the rectangle count as
// hits.
bool MenuItemImage::hitTest(Vec2 world) const {
  const Vec2 p = convertToNodeSpace(world);
  return Rect(0, 0, size_.width, size_.height).containsPoint(p);
}

// ---- menu ----

namespace {

// A node's own flag stays true under a hidden parent, so the whole chain has to be asked.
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
  // The lambdas copy the outer shared pointer, so all of them read and write the same weak slot.
  auto listener = TouchListener::create();
  listener->swallowTouches = true;
  listener->onTouchBegan = [this, pressed](Touch* t) {
    hideTooltip();  // a press puts the name away
    if (!takesTaps()) return false;
    MenuItemImage* item = itemAt(t->getLocation());
    if (!item) return false;
    *pressed = item->shared_from_this();
    selectedItem_ = item;
    item->selected();
    return true;
  };
  // The lock ends on return, so the raw pointer is good only while the tree still owns the item.
  // The cast holds because onTouchBegan stores nothing but a MenuItemImage.
  auto pressedItem = [pressed]() -> MenuItemImage* {
    auto p = pressed->lock();
    return p ? static_cast<MenuItemImage*>(p.get()) : nullptr;
  };
  listener->onTouchMoved = [this, pressedItem](Touch* t) {
    MenuItemImage* item = pressedItem();
    if (!item) return;
    // Sliding onto another enabled item that overlaps in front counts as leaving the pressed one.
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
    // The item is fetched before the slot is emptied; the other way round it would be null and no
    // tap would fire.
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
  listener->onHover = [this](Vec2 p, bool covered) { return hover(p, covered); };
  addTouchListener(listener);
  return true;
}

bool Menu::takesTaps() const { return isRunning() && enabled_ && shownWithAncestors(this); }

MenuItemImage* Menu::itemAt(Vec2 world) const { return frontItemAt(world, true); }

MenuItemImage* Menu::frontItemAt(Vec2 world, bool enabledOnly) const {
  const auto& children = getChildren();
  // Goes from the last child to the first, so of two overlapping items the later in the list wins.
  // Children that are not items are passed over.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItemImage*>(it->get());
    if (item && (item->isEnabled() || !enabledOnly) && item->isVisible() && item->hitTest(world)) return item;
  }
  return nullptr;
}

// ---- the pointer ----

void Menu::onExit() {
  // A tooltip is a child of the scene, not of this menu, so it would not leave with the menu by
  // itself.
  setHoveredItem(nullptr);
  Node::onExit();
}

MenuItemImage* Menu::hoveredItem() const {
  auto p = hovered_.lock();
  return p ? static_cast<MenuItemImage*>(p.get()) : nullptr;
}

// A tooltip taken off the scene may still be alive for a while, so having a parent is what counts
// as showing.
Tooltip* Menu::tooltip() const {
  auto p = tooltip_.lock();
  return p && p->getParent() ? static_cast<Tooltip*>(p.get()) : nullptr;
}

// A picture of the menu under the pointer claims it (the chooser's dimmer covers the room's top
// bar); only an enabled item lights up.
bool Menu::hover(Vec2 world, bool covered) {
  if (covered || !takesTaps()) {
    setHoveredItem(nullptr);
    return false;
  }
  setHoveredItem(itemAt(world));
  return frontItemAt(world, false) != nullptr;
}

void Menu::setHoveredItem(MenuItemImage* item) {
  MenuItemImage* was = hoveredItem();
  // Moves within one item stop here, so the 0.5 seconds run from the pointer's arrival and are not
  // restarted. For the same reason a tooltip put away by a press does not return until the hovered
  // item changes.
  if (item == was) return;
  if (was) was->setHovered(false);
  hideTooltip();
  hovered_.reset();
  if (!item) return;
  item->setHovered(true);
  hovered_ = item->shared_from_this();
  if (!item->buttonName().empty()) scheduleOnce([this](float) { showTooltip(); }, kTooltipDelay, kTooltipTimer);
}

void Menu::showTooltip() {
  MenuItemImage* item = hoveredItem();
  Node* scene = director().getRunningScene();
  // Half a second has passed since the timer was set: the item may be gone or hidden, or the menu
  // disabled.
  if (!item || !scene || !enabled_ || !shownWithAncestors(item)) return;
  const Rect box = item->nodeToWorldTransform().applyRect(
      {0, 0, item->getContentSize().width, item->getContentSize().height});
  if (Tooltip* tip = Tooltip::create(tr(item->buttonName()), box, director().getWinSize())) {
    scene->addChild(tip, kTooltipZOrder);
    tooltip_ = tip->shared_from_this();
  }
}

// Cancels a tooltip still waiting on the timer as well as removing one that shows; harmless when
// there is neither.
void Menu::hideTooltip() {
  unschedule(kTooltipTimer);
  if (auto tip = tooltip_.lock())
    if (tip->getParent()) tip->removeFromParent();
  tooltip_.reset();
}

}  // namespace eng
