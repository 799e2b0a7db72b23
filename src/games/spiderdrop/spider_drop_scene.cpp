// Building the SpiderDrop scene (the dim layer, the background, the face with its mouth and
// eyes) and the taps that slide the face.
#include <cmath>

#include "engine/action.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/touch.h"
#include "games/spiderdrop/spider_drop.h"
#include "games/spiderdrop/spider_drop_frames.h"
#include "games/spiderdrop/spider_drop_manager.h"

using eng::Sprite;
using eng::Vec2;

namespace {

constexpr eng::Color4B kGameOverColour{0, 0, 0, 200};

// A face part at a spot given in the face's own coordinates, added with its z-order and tag.
Sprite* addFacePart(Sprite* face, const char* file, Vec2 position, int z, int tag) {
  auto* part = Sprite::create(file);
  part->setPosition(position);
  face->addChild(part, z, tag);
  return part;
}

}  // namespace

bool SpiderDrop::init() {
  if (!SceneLayer::init()) return false;
  scaleFactor = screenSize.width / 320;
  eng::textures().preload(spiderframes::allFaceFiles());

  gameOverLayer = eng::LayerColor::create(kGameOverColour);
  gameOverLayer->setPosition(0, 0);
  addChild(gameOverLayer, 99, 0);
  gameOverLayer->setVisible(false);

  auto* background = Sprite::create("bg/bg_home.jpg");
  background->setPosition(screenCenter);
  addChild(background, -1, -1);

  face = Sprite::create("games/spider_drop/tibos_face.png");
  addChild(face, 1, 1);
  // The same spot the rules give the face at the start, so the first placing by the rules doesn't
  // shift it.
  face->setPosition(screenCenter.x, 1.5f * face->getContentSize().height);
  // The eyes and the mouth blink with the face when a spider hits it.
  face->setCascadeOpacityEnabled(true);

  const eng::Size fs = face->getContentSize();
  mouth = addFacePart(face, "games/spider_drop/mouth/mouth_normal.png", {0.5f * fs.width, 0.29f * fs.height}, 3, 4);
  addEyes(face);
  // Both sizes must be set before initSpiders, which hands them to the rules for the hit distance,
  // the slide's reach and the points.
  faceWidth = fs.width;
  faceHeight = fs.height;

  initSpiders();
  isGameOver = false;
  shell.setUp(
      this, {.playing = [this] { return !isGameOver; },
             .moves = {{PlayMove::Left, [this] { slideToEdge(-1); }}, {PlayMove::Right, [this] { slideToEdge(1); }}}});
  shell.pauseCard()->addPauseButton({"games/spider_drop/btn_pause.png", "games/spider_drop/btn_pause_tapped.png"},
                                    GamePause::Corner::TopRight);
  return true;
}

void SpiderDrop::addEyes(Sprite* faceSprite) {
  const eng::Size fs = faceSprite->getContentSize();
  const char* white = "games/spider_drop/eyes/eye_longtrang.png";
  const char* iris = "games/spider_drop/eyes/eye_longden.png";
  const char* lid = "games/spider_drop/eyes/eye_normal.png";

  // The eyes mirror each other about the face's middle: 0.29 and 0.71 of the width both lie 0.21
  // from 0.5.
  Sprite* leftWhite = addFacePart(faceSprite, white, {0.29f * fs.width, 0.56f * fs.height}, 4, 5);
  leftWhite->setScaleX(-1);
  // Added without a spot first, because its offset is measured in its own picture's width.
  Sprite* leftIris = addFacePart(faceSprite, iris, {}, 5, 6);
  const float iw = leftIris->getContentSize().width;
  // The opposite signs of 0.4 bring both irises towards the nose; both sit 0.3 of an iris width
  // above the centre of the white.
  leftIris->setPosition(leftWhite->getPosition() + Vec2{0.4f * iw, 0.3f * iw});
  leftEyelid = addFacePart(faceSprite, lid, leftWhite->getPosition(), 6, 7);
  leftEyelid->setScaleX(-1);

  Sprite* rightWhite = addFacePart(faceSprite, white, {0.71f * fs.width, 0.56f * fs.height}, 7, 8);
  addFacePart(faceSprite, iris, rightWhite->getPosition() + Vec2{-0.4f * iw, 0.3f * iw}, 8, 9);
  rightEyelid = addFacePart(faceSprite, lid, rightWhite->getPosition(), 9, 10);

  SpiderDropManager::eyeWinking(leftEyelid, rightEyelid);
}

void SpiderDrop::onEnter() {
  eng::Layer::onEnter();
  listenToTouches({.began = [this](eng::Touch* t) { return onTouchBegan(t); }});
}

bool SpiderDrop::onTouchBegan(eng::Touch* touch) {
  if (!isGameOver) movePlayer(touch->getLocation());
  return true;
}

// Only x counts, since the face keeps its height. The slide runs in the rules, not as an action of
// the sprite, so stopping the actions leaves it alone; slideFace then replaces it, starting from
// where the face is now.
void SpiderDrop::movePlayer(Vec2 target) {
  face->stopAllActions();  // a blink ends early
  // A blink cut short could otherwise leave the face half faded.
  face->setOpacity(255);
  rules.slideFace(target.x);
}

// The edge only gives the direction, as the rules cap a slide at 0.65 face widths: a face 100 wide
// at x 160 sent left stops at 95.
void SpiderDrop::slideToEdge(int side) { movePlayer({side < 0 ? 0 : screenSize.width, face->getPositionY()}); }
