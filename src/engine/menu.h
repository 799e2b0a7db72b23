// Menus of image buttons. A tap selects the item under the finger on touch began and fires its
// call-back on touch ended inside the same item. A disabled menu or item passes no taps; the
// menu's opacity cascades to its items (and theirs to their children).
#pragma once
#include <functional>
#include <string>

#include "engine/node.h"

namespace eng {

class Sprite;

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

 private:
  Sprite* normal_ = nullptr;
  Sprite* selectedImg_ = nullptr;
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

 private:
  MenuItemImage* itemAt(Vec2 world) const;
  bool enabled_ = true;
  MenuItemImage* selectedItem_ = nullptr;
};

}  // namespace eng
