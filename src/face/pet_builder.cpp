// The pet's face: its parts as a table, built and laid out in the table's order.
#include "face/pet_builder.h"

#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "face/face_effects.h"
#include "face/frame_lists.h"

namespace petface {

namespace {

// One part of the face: the member it fills, its picture, its place as fractions of the face's
// width and height, its anchor, its z-order and tag among the face's children, and whether it is
// drawn flipped left to right (the left eye's white and lid). An iris sits at its eye's place,
// moved to its rest spot (see kIrisRest).
struct Part {
  eng::Sprite* PetFace::*sprite;
  const char* file;
  eng::Vec2 at;
  eng::Vec2 anchor;
  int z, tag;
  bool mirrored;
  bool iris;
};

constexpr eng::Vec2 kMiddle{0.5f, 0.5f};
constexpr float kLeftEyeX = 0.28f, kRightEyeX = 0.72f, kEyeY = 0.72f;

// In building order: ears behind everything, then the forehead, the dirt spots' layer (2, added
// by the room), the mouth, and each eye's white, iris and lid on top of each other.
constexpr Part kParts[] = {
    {&PetFace::leftEar, "faces/left_ear.png", {0.47f, 1}, {1, 0}, 0, 1, false, false},
    {&PetFace::rightEar, "faces/right_ear.png", {0.53f, 1}, {0, 0}, 0, 2, false, false},
    {&PetFace::forehead, "faces/forehead.png", {0.5f, 0.86f}, kMiddle, 1, 3, false, false},
    {&PetFace::mouth, "mouth/mouth_normal.png", {0.5f, 0.4f}, kMiddle, 3, 4, false, false},
    {&PetFace::leftEyeWhite, "eyes/eye_longtrang.png", {kLeftEyeX, kEyeY}, kMiddle, 4, 5, true, false},
    {&PetFace::leftIris, "eyes/eye_longden.png", {kLeftEyeX, kEyeY}, kMiddle, 5, 6, false, true},
    {&PetFace::leftEyelid, "eyes/eye_normal.png", {kLeftEyeX, kEyeY}, kMiddle, 6, 7, true, false},
    {&PetFace::rightEyeWhite, "eyes/eye_longtrang.png", {kRightEyeX, kEyeY}, kMiddle, 7, 8, false, false},
    {&PetFace::rightIris, "eyes/eye_longden.png", {kRightEyeX, kEyeY}, kMiddle, 8, 9, false, true},
    {&PetFace::rightEyelid, "eyes/eye_normal.png", {kRightEyeX, kEyeY}, kMiddle, 9, 10, false, false},
};

// An iris rests off its eye's centre by these fractions of the iris width: toward the nose, and
// down.
constexpr float kIrisRestIn = 0.4f, kIrisRestDown = 0.45f;

// The rest spot of an iris whose eye's centre is `eye`; `eyeX` tells on which side of the nose.
eng::Vec2 irisRest(eng::Vec2 eye, float eyeX, float irisWidth) {
  const float in = kIrisRestIn * irisWidth, down = kIrisRestDown * irisWidth;
  return {eyeX < 0.5f ? eye.x + in : eye.x - in, eye.y - down};
}

}  // namespace

void build(PetFace& pet, eng::Node* parent, eng::Vec2 foot) {
  pet.face = eng::Sprite::create("faces/tibo_ro_face.png");
  parent->addChild(pet.face, kFaceZ, kFaceTag);
  pet.face->setAnchorPoint({0.5f, 0});
  pet.face->setPosition(foot);
  for (const Part& part : kParts) {
    eng::Sprite* sprite = eng::Sprite::create(part.file);
    sprite->setAnchorPoint(part.anchor);
    if (part.mirrored) sprite->setScaleX(-1);
    pet.face->addChild(sprite, part.z, part.tag);
    pet.*part.sprite = sprite;
  }
  layOut(pet);
}

void layOut(PetFace& pet) {
  pet.faceSize = pet.face->getContentSize();
  pet.irisWidth = pet.leftIris->getContentSize().width;
  const float fw = pet.faceSize.width, fh = pet.faceSize.height;
  for (const Part& part : kParts) {
    const eng::Vec2 at{part.at.x * fw, part.at.y * fh};
    (pet.*part.sprite)->setPosition(part.iris ? irisRest(at, part.at.x, pet.irisWidth) : at);
  }
  pet.leftIrisHome = pet.leftIris->getPosition();
  pet.rightIrisHome = pet.rightIris->getPosition();
}

void preloadPictures() {
  eng::textures().preload(frames::allFaceFiles());
  eng::textures().preload(faceeffects::effectPictures());
}

}  // namespace petface
