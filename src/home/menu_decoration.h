// A picture in one of the room's menus that takes no part in the game: its tap does nothing.
#pragma once

namespace eng {
class MenuItemImage;
}

eng::MenuItemImage* menuDecoration(const char* file);
