// What a player needs of every text on screen: the whole text on the screen, clear of the
// buttons, and standing out from what is drawn behind it.
#pragma once
#include <vector>

#include "engine/geometry.h"

namespace eng {
class Label;
class MenuItemImage;
class Node;
}  // namespace eng
class GameWorld;

// Every label of the running scene that a player can see (shown, with all its parents, and not
// fully faded), in drawing order.
std::vector<eng::Label*> visibleLabels(eng::Node* root);
// Every button a player can see and press.
std::vector<eng::MenuItemImage*> visibleButtons(eng::Node* root);
// The node's box on screen, its scale and rotation (and its parents') included.
eng::Rect screenBox(const eng::Node* node);
// Each label's whole box (larger than its letters) lies inside `card` less `margin` of its width
// and height on every side, and no two labels' boxes meet (a failure names the label).
void expectOnCardAndApart(const std::vector<eng::Label*>& labels, eng::Rect card, float margin);
// The part of the label's box that its letters cover, on screen: the box less the empty room the
// font leaves around them, found by drawing the label where it can be seen whole. The world
// must draw.
eng::Rect inkBox(GameWorld& world, eng::Label* label);
// The contrast ratio (1 to 21, as for web text) between the label's colour and the frame drawn
// behind it with the label hidden, over the label's box: the ratio that nine in ten of those
// pixels reach at least, so that a stray matching pixel does not count; an outlined label's
// ratio is the one between its text and its outline. The world must draw.
float contrastBehind(GameWorld& world, eng::Label* label);
