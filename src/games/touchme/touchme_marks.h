// What a TouchMe object's sprite tells about it in play. The kind is its tag (a Tibos above 0,
// the furniture that ends the game below, a money popup at minus its value); a tapped Tibos is
// marked by an opacity of 254 while it shrinks away. Every rule reads these through here.
#pragma once

namespace eng {
class Node;
}

namespace touchme {

// A Tibos face (a tag above 0); popups and the furniture are not.
bool isTibos(const eng::Node* object);
// A television, a laptop or a flower vase: touching one ends the game.
bool endsTheGame(const eng::Node* object);
// A Tibos tapped before: it is shrinking or gone and counts for nothing any more.
bool isTapped(const eng::Node* object);
// The money a Tibos earns when tapped: its tag ($100).
int moneyOf(const eng::Node* tibos);
// Marks a Tibos as tapped (its opacity becomes 254).
void markTapped(eng::Node* object);
// An object a touch can still take: not shrunk below a quarter of its size, not a tapped Tibos.
bool isTappable(const eng::Node* object);
// A Tibos that still counts at the bottom: untapped, at full size and fully shown.
bool canGetAway(const eng::Node* object);

}  // namespace touchme
