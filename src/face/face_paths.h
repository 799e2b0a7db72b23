// Where the pet's parts go: the irises leaning towards the finger, the curve a punch knocks the
// face along, and the loop the dazed irises roll through.
#pragma once
#include <array>

#include "engine/geometry.h"

namespace facepath {

// The cubic curve and time of a punch knock; the face ends at `end`.
struct Knock {
  eng::Vec2 control1, control2, end;
  float duration = 0;
};

// The knock for a face at `face` (mid-bottom) hit at `touch`, on a screen of `screen`, face size
// `faceSize`, landing back at height `restY`.
Knock punchKnock(eng::Vec2 face, eng::Vec2 touch, eng::Size screen, eng::Size faceSize, float restY);

// An iris position near `home` (face coordinates) leaning towards `touch`; `homeOnScreen` is
// the home in screen coordinates and `irisWidth` bounds the lean.
eng::Vec2 irisLean(eng::Vec2 home, eng::Vec2 homeOnScreen, eng::Vec2 touch, float irisWidth);

// The eight points of a dazed iris around `home` (steps of `d`), then home again.
std::array<eng::Vec2, 9> irisRoll(eng::Vec2 home, float d);

}  // namespace facepath
