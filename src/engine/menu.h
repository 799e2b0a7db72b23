// Menus of image buttons. A tap selects the item under the finger on touch began and fires its
// call-back on touch ended inside the same item. A disabled menu or item passes no taps; the
// menu's opacity cascades to its items (and theirs to their children).
// With a pointer (the desktop's mouse, no button down), the item under it is highlighted, and
// one the scene gave a name shows that name in a tooltip once the pointer has rested on it for
// kTooltipDelay; a menu in front, or a card that claims the pointer, covers those behind it.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/node.h"

namespace eng {

class Sprite;
class Tooltip;

class MenuItemImage : public Node {
 public:
  using Callback = std::function<void(Node* sender)>;
  static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback = nullptr);
  MenuItemImage();
  void setCallback(Callback cb) { callback_ = std::move(cb); }
  void setEnabled(bool e);
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }
  void selected();
  void unselected();
  void activate();  // runs the call-back when enabled
  void setNormalImage(const std::string& file);
  void setSelectedImage(const std::string& file);
  Sprite* getNormalImage() const { return normal_; }
  Sprite* getSelectedImage() const { return selectedImg_; }
  // Whether a world point falls on the item's image.
  bool hitTest(Vec2 world) const;
  // What the button does, in a word or two ("Games", "Sound on/off"): its tooltip, translated
  // where it shows (mark it with trNoop). An item without a name is highlighted under the
  // pointer but shows no tooltip.
  void setButtonName(const std::string& name) { buttonName_ = name; }
  const std::string& buttonName() const { return buttonName_; }
  // The item's name for the keyboard focus and its trace ("play"), when its button name or
  // picture would not read well; the menu's focus scope goes before it ("card/play").
  void setFocusName(const std::string& name) { focusName_ = name; }
  const std::string& focusName() const { return focusName_; }
  // An enabled item that is a picture rather than a button (a dialog's face that only keeps
  // taps from what lies under it) is left out by the focus.
  void setFocusable(bool focusable) { focusable_ = focusable; }
  // The button the focus goes to first when it comes to the item's card or scene (the pause
  // card's Resume), instead of the first in reading order.
  void setFocusFirst(bool first) { focusFirst_ = first; }
  bool isFocusFirst() const { return focusFirst_; }
  bool isFocusable() const { return focusable_ && callback_ != nullptr; }
  // The highlight of an item under the pointer: its picture lit up.
  void setHovered(bool hovered);
  bool isHovered() const { return hovered_; }

 private:
  void showGlow();
  Sprite* normal_ = nullptr;
  Sprite* selectedImg_ = nullptr;
  Sprite* glow_ = nullptr;  // the normal picture again, added over it while hovered
  std::string buttonName_, focusName_;
  bool focusable_ = true, focusFirst_ = false;
  bool hovered_ = false;
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

class Menu : public Node {
 public:
  static Menu* create();
  bool init() override;
  void addItem(MenuItemImage* item, int z = 0, int tag = Node::kNoTag) { addChild(item, z, tag); }
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }
  MenuItemImage* selectedItem() const { return selectedItem_; }
  void onExit() override;

  // How long the pointer rests on a named item before its tooltip shows.
  static constexpr float kTooltipDelay = 0.5f;
  // Where tooltips go in the running scene: above every layer of a game, under the cards laid
  // over the whole scene.
  static constexpr int kTooltipZOrder = 9999;
  MenuItemImage* hoveredItem() const;
  // Whether a tap now reaches the menu: on stage, enabled and shown with its parents.
  bool takesTaps() const;
  // The front-most shown item whose picture holds a world point (only enabled ones with
  // `enabledOnly`), or null.
  MenuItemImage* frontItemAt(Vec2 world, bool enabledOnly) const;
  // What the keyboard focus writes before its items' names ("chooser" for "chooser/touchme");
  // by default the class of the layer the menu lies in, in lower case ("home").
  void setFocusScope(const std::string& scope) { focusScope_ = scope; }
  const std::string& focusScope() const { return focusScope_; }
  // The tooltip showing for one of this menu's items, or null.
  Tooltip* tooltip() const;

 private:
  MenuItemImage* itemAt(Vec2 world) const;  // the front-most enabled one
  bool hover(Vec2 world, bool covered);
  void setHoveredItem(MenuItemImage* item);
  void showTooltip();
  void hideTooltip();
  bool enabled_ = true;
  MenuItemImage* selectedItem_ = nullptr;
  std::weak_ptr<Node> hovered_, tooltip_;
  std::string focusScope_;
};

}  // namespace eng
