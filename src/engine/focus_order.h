// Where the keyboard focus goes among buttons, from their boxes on the frame (origin at the
// lower left): the reading order that Tab follows, the nearest box in an arrow's direction, and
// the readable names the focus gives buttons.
#pragma once
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace eng {

enum class FocusDirection { Up, Down, Left, Right };

// The boxes' indices as a page is read: rows from the top down, each from left to right. Boxes
// whose middles are closer in height than half the lower of the two share a row.
std::vector<size_t> readingOrder(const std::vector<Rect>& boxes);

// For each box, the box it lies on (a badge on a tile): the smallest larger box that holds the
// box's middle; -1 for a box on none.
std::vector<int> hostsOf(const std::vector<Rect>& boxes);

// The order Tab follows: the boxes on no other in reading order, each followed at once by the
// boxes lying on it (in reading order), so a tile's badge comes right after its tile.
std::vector<size_t> tabOrder(const std::vector<Rect>& boxes);

// The box nearest to box `from` in direction `d`: its middle beyond `from`'s middle that way and
// not more than twice as far aside as ahead, a step aside counting as two ahead; -1 when none
// lies that way.
int nearestInDirection(const std::vector<Rect>& boxes, size_t from, FocusDirection d);

// A name as the focus writes it: lower case letters and digits, every other run of
// characters one '-' ("Sound on/off" -> "sound-on-off").
std::string focusSlug(const std::string& text);

// A button's name from its picture file when it has no other: the file's stem without the
// usual "btn_" ("top_mn/btn_arrow.png" -> "arrow", "games/touchme_icon.png" -> "touchme-icon").
std::string focusNameOfPicture(const std::string& file);

}  // namespace eng
