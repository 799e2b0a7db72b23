// Where the buttons of a scene are: what a notice keeps clear of.
#pragma once
#include <vector>

#include "engine/geometry.h"

namespace eng {

class Node;

// The world box of every shown menu button under `root` (an item whose node and every node
// above it are visible and not faded out); none for a null root.
std::vector<Rect> buttonBoxes(const Node* root);

}  // namespace eng
