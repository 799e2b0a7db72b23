// The pet's composite face as the room shows it: the head and its ten parts (ears, forehead,
// mouth, and for each eye its white, iris and lid), with the places, layers and tags the face
// animations rely on. The room, the face show-case and the tests all build it here.
#pragma once
#include "engine/geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

// The face and its parts as built, with the sizes and rest spots the animations read. Scenes that
// show the pet derive from it, so the parts are their members under these names.
struct PetFace {
  eng::Sprite* face = nullptr;
  eng::Sprite* leftEar = nullptr;
  eng::Sprite* rightEar = nullptr;
  eng::Sprite* forehead = nullptr;
  eng::Sprite* mouth = nullptr;
  eng::Sprite* leftEyeWhite = nullptr;
  eng::Sprite* leftIris = nullptr;
  eng::Sprite* leftEyelid = nullptr;
  eng::Sprite* rightEyeWhite = nullptr;
  eng::Sprite* rightIris = nullptr;
  eng::Sprite* rightEyelid = nullptr;
  eng::Size faceSize;                     // the head's content size
  float irisWidth = 0;                    // the iris picture's width
  eng::Vec2 leftIrisHome, rightIrisHome;  // where the irises rest, in the face's space
};

namespace petface {

inline constexpr int kFaceZ = 10;  // the face among the scene's children
inline constexpr int kFaceTag = 10;
inline constexpr float kFootHeight = 0.25f;  // the face stands at this fraction of the screen height

// Builds the face as a child of `parent`, anchored at the middle of its foot, standing on `foot`,
// and fills `pet` with it.
void build(PetFace& pet, eng::Node* parent, eng::Vec2 foot);
// Puts the parts at their places for the face's and the iris's present sizes and sets
// `pet.faceSize`, `pet.irisWidth` and the iris homes (build does this once; tests that give the
// parts fixed sizes call it again).
void layOut(PetFace& pet);
// Preloads every picture of the face's animations and effects, so that no wink, smile or burst
// of stars reads a file mid-play (the room and the face show-case, as they are built).
void preloadPictures();

}  // namespace petface
