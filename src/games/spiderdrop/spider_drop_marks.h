// What a spider's sprite tells about it in play: its tag is 10 + its column while it can hit,
// and the negative of that once it has hit in its current drop (no thread, no points, until
// the drop ends); a spider that runs no action waits above the screen for its next drop. Every
// rule reads these through here.
#pragma once

namespace eng {
class Node;
}

namespace spiderdrop {

// The spider has not hit the face in its current drop: it can hit, scores and has its thread.
bool canHit(const eng::Node* spider);
// Marks the spider as having hit in this drop.
void markHit(eng::Node* spider);
// Clears the mark for the spider's next drop.
void clearHitMark(eng::Node* spider);
// The spider waits above the screen: it is neither waiting to fall, falling nor fading.
bool isIdle(const eng::Node* spider);

}  // namespace spiderdrop
