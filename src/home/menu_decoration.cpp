// The room's menu pictures that take no taps.
#include "home/menu_decoration.h"

#include "engine/menu.h"

eng::MenuItemImage* menuDecoration(const char* file) {
  auto* item = eng::MenuItemImage::create(file, file, [](eng::Node*) {});
  item->setEnabled(false);
  return item;
}
