// The board on screen: the geometry taken from the green face, the starting faces the rules
// place, and a face with its six eye sprites that fades in, then breathes and blinks on its own
// rhythm.
#include <cstdlib>

#include "app/random_unit.h"
#include "engine/action.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "games/swipeme/swipe_me.h"
#include "records/record_keeping.h"

namespace act = eng::act;
using eng::Sprite;
using eng::Vec2;

namespace {

// One eye of a face: the white (as fractions of the face), the pupil `pupilSide` pupil widths
// towards the nose and a little down, then the lid over the white. White, pupil and lid take
// the z-orders and tags firstZ, firstTag and the two after; a mirrored eye flips white and lid.
struct Eye {
  Vec2 white;
  float pupilSide;
  int firstZ, firstTag;
  bool mirrored;
};
constexpr Eye kLeftEye{{0.36f, 0.53f}, 0.4f, 4, 5, true};
constexpr Eye kRightEye{{0.65f, 0.53f}, -0.4f, 7, 8, false};

constexpr float kFaceFadeIn = 0.25f;  // a new face fades in,
constexpr float kFaceSettle = 0.2f;   // waits, then counts as shown

Sprite* addEyePart(Sprite* face, const char* file, Vec2 at, int z, int tag, bool mirrored) {
  auto* part = Sprite::create(file);
  part->setPosition(at);
  if (mirrored) part->setScaleX(-1);
  face->addChild(part, z, tag);
  return part;
}

// Adds one eye; returns its lid.
Sprite* addEye(Sprite* face, const Eye& eye) {
  const eng::Size f = face->getContentSize();
  const Vec2 white{eye.white.x * f.width, eye.white.y * f.height};
  addEyePart(face, "games/swipe_me/eyes/eye_longtrang.png", white, eye.firstZ, eye.firstTag, eye.mirrored);
  Sprite* pupil = addEyePart(face, "games/swipe_me/eyes/eye_longden.png", white, eye.firstZ + 1, eye.firstTag + 1,
                             false);
  const eng::Size p = pupil->getContentSize();
  pupil->setPosition(white.x + eye.pupilSide * p.width, white.y - 0.45f * p.height);
  return addEyePart(face, "games/swipe_me/eyes/eye_normal.png", white, eye.firstZ + 2, eye.firstTag + 2, eye.mirrored);
}

}  // namespace

void SwipeMe::initVariables() {
  isTouching = false;
  const eng::Size green = Sprite::create(SwipeMeManager::getTibosFileByStyle(TibosStyles::Green))->getContentSize();
  cellSize = int(float(int(green.height)) * 1.025f);
  const eng::Size board = playingBoard->getContentSize();
  boardCenter = {board.width / 2, board.height / 2};
  boardMinX = boardCenter.x - 2 * cellSize;
  boardMaxX = boardCenter.x + 2 * cellSize;
  boardMinY = boardCenter.y - 2 * cellSize;
  boardMaxY = boardCenter.y + 2 * cellSize;
  isMovingTiboses = false;
  isAddingTibos = false;
  touchStartPoint = {0, 0};
  srand48(eng::clock().randomSeed());
}

void SwipeMe::initGameItems() {
  playingBoard->removeAllChildren();  // with their actions: no call-back of a face taken off runs
  // Nothing moves on an empty board, so no move may keep it locked.
  isMovingTiboses = false;
  isAddingTibos = false;
  movingTibosCount = 0;
  rules.newGame();
  records::startSwipeMeGame();
  rules.placeStartFaces([this](const SwipeMeRules::NewFace& face) { makeFace(face.cell, face.colour); });
}

Vec2 SwipeMe::cellCenter(int column, int row) const {
  return {boardCenter.x + float(cellSize * (column - 3)), boardCenter.y + float(cellSize * (row - 3))};
}

eng::Sprite* SwipeMe::addTibos(int column, int row, TibosStyles colour) {
  rules.addFace({column, row}, colour);
  return makeFace({column, row}, colour);
}

eng::Sprite* SwipeMe::makeFace(SwipeMeRules::Cell cell, TibosStyles colour) {
  auto* face = Sprite::create(SwipeMeManager::getTibosFileByStyle(colour));
  face->setPosition(cellCenter(cell.column, cell.row));
  face->setCascadeOpacityEnabled(true);  // the eyes fade in and out with their face
  playingBoard->addChild(face, int(colour), cellTag(cell));
  face->setOpacity(0);
  addEyes(face);
  // Faded in, the face takes part in moves; a moment later it breathes and the board is ready.
  face->runAction(act::seq(act::fadeIn(kFaceFadeIn), act::callFunc([this, cell] { rules.faceShown(cell); }),
                           act::delay(kFaceSettle), act::callFuncN([this](eng::Node* shown) { tibosShown(shown); })));
  return face;
}

void SwipeMe::addEyes(Sprite* face) {
  Sprite* leftLid = addEye(face, kLeftEye);
  Sprite* rightLid = addEye(face, kRightEye);
  SwipeMeManager::eyeWinking(leftLid, rightLid);
}

void SwipeMe::tibosShown(eng::Node* face) {
  const float wait = randomUnit() * 0.5f;
  face->runAction(act::repeatForever(act::seq(act::delay(wait), act::scaleTo(0.45f, 0.96f, 1.04f),
                                              act::scaleTo(0.35f, 1.04f, 0.96f), act::scaleTo(0.25f, 1.0f, 1.0f))));
  if (isAddingTibos) isAddingTibos = false;  // the new face is on: swipes are welcome again
}

std::vector<int> SwipeMe::getEmptyCoordinateArray() const {
  std::vector<int> empty;
  for (const SwipeMeRules::Cell& cell : rules.emptyCells()) empty.push_back(cellTag(cell));
  return empty;
}
