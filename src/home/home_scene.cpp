// Building the room: the background, the sofa, Tibos's face with its parts and dirt spots, the
// set-up of the panels and menus, the timers and the touch listener.
#include <cstdlib>

#include "app/GameManager.h"
#include "app/HostBridge.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/touch.h"
#include "face/face_effects.h"
#include "face/frame_lists.h"
#include "home/Home.h"
#include "home/home_random.h"

using eng::Sprite;
using eng::Vec2;

bool Home::init() {
  if (!eng::Layer::init()) return false;
  screenSize = eng::director().getOpenGLView()->getFrameSize();
  screenCenter = {screenSize.width / 2, screenSize.height / 2};
  fontScale = screenSize.width / 320;
  // Every picture of the face animations and effects now, so that no wink, smile or burst of
  // stars reads a file mid-play.
  eng::textures().preload(frames::allFaceFiles());
  eng::textures().preload(faceeffects::effectPictures());

  auto* background = Sprite::create("bg/bg_home.jpg");
  background->setPosition(screenCenter);
  addChild(background, 0, 0);

  sofaY = 0.27f * screenSize.height;
  sofa = Sprite::create("livingroom/sofa.png");
  sofa->setPosition(screenCenter.x, sofaY);
  addChild(sofa, 1);

  createTibos();
  initGame();

  winkInterval = 2.0f;
  schedule(&Home::winkTimer, 2.0f);
  schedule(&Home::smileTimer, 1.75f);
  firstCalloutCheck = true;
  schedule(&Home::calloutCheckTimer, 0.025f);
  return true;
}

namespace {
// A face part at a spot given as fractions of the face, added with its z-order and tag.
Sprite* addFacePart(Sprite* face, const char* file, Vec2 position, int z, int tag) {
  auto* part = Sprite::create(file);
  part->setPosition(position);
  face->addChild(part, z, tag);
  return part;
}
}  // namespace

void Home::createTibos() {
  faceY = 0.25f * screenSize.height;
  face = Sprite::create("faces/tibo_ro_face.png");
  addChild(face, 10, 10);
  face->setAnchorPoint({0.5f, 0});
  face->setPosition(screenCenter.x, faceY);
  faceSize = face->getContentSize();
  const float fw = faceSize.width, fh = faceSize.height;

  leftEar = addFacePart(face, "faces/left_ear.png", {0.47f * fw, fh}, 0, 1);
  leftEar->setAnchorPoint({1, 0});
  rightEar = addFacePart(face, "faces/right_ear.png", {0.53f * fw, fh}, 0, 2);
  rightEar->setAnchorPoint({0, 0});
  forehead = addFacePart(face, "faces/forehead.png", {0.5f * fw, 0.86f * fh}, 1, 3);
  mouth = addFacePart(face, "mouth/mouth_normal.png", {0.5f * fw, 0.4f * fh}, 3, 4);

  leftEyeWhite = addFacePart(face, "eyes/eye_longtrang.png", {0.28f * fw, 0.72f * fh}, 4, 5);
  leftEyeWhite->setScaleX(-1);
  leftIris = addFacePart(face, "eyes/eye_longden.png", {}, 5, 6);
  irisWidth = leftIris->getContentSize().width;
  const Vec2 leftWhite = leftEyeWhite->getPosition();
  leftIrisHome = {leftWhite.x + 0.4f * irisWidth, leftWhite.y - 0.45f * irisWidth};
  leftIris->setPosition(leftIrisHome);
  leftEyelid = addFacePart(face, "eyes/eye_normal.png", leftWhite, 6, 7);
  leftEyelid->setScaleX(-1);

  rightEyeWhite = addFacePart(face, "eyes/eye_longtrang.png", {0.72f * fw, 0.72f * fh}, 7, 8);
  const Vec2 rightWhite = rightEyeWhite->getPosition();
  rightIrisHome = {rightWhite.x - 0.4f * irisWidth, rightWhite.y - 0.45f * irisWidth};
  rightIris = addFacePart(face, "eyes/eye_longden.png", rightIrisHome, 8, 9);
  rightEyelid = addFacePart(face, "eyes/eye_normal.png", rightWhite, 9, 10);

  addDirts();
}

void Home::addDirts() {
  const float fw = faceSize.width, fh = faceSize.height;
  for (int n = 20; n >= 1; --n) {
    const char* file = lrand48() % 2 == 0 ? "bathroom/dirt1.png" : "bathroom/dirt2.png";
    auto* spot = Sprite::create(file);
    const float u1 = homeRandomUnit(), u2 = homeRandomUnit();
    spot->setPosition(0.2f * fw + u1 * 0.6f * fw, 0.2f * fh + u2 * 0.75f * fh);
    spot->setScale(0.2f + homeRandomUnit() * 1.25f);
    spot->setRotation(homeRandomUnit() * 360);
    spot->setOpacity(0);
    face->addChild(spot, 2, n - 21);
  }
}

void Home::initGame() {
  srand48(eng::clock().randomSeed());
  touchInProgress = punchedThisTouch = caressedThisTouch = false;
  isPunching = isCrying = isLaughing = false;
  foodPicked = drinkPicked = isShowering = drinkSettling = false;
  isDirty = dirtyAsked = chatStarted = firstCalloutCheck = false;
  calloutKind = 0;
  punchCount = 0;
  bathDanceCount = 0;

  createBathroom();
  createCalloutMenu();
  createFoodTrayMenu();
  createDrinkingTrayMenu();
  createTopMenu();
  createGameMenu();

  HostBridge::showNotification("I miss you so much! :(", 2, 1);
  touchInProgress = false;
}

void Home::onEnter() {
  eng::Layer::onEnter();
  removeAllTouchListeners();  // a room that enters again keeps one listener
  auto listener = eng::TouchListener::create();
  listener->swallowTouches = true;
  listener->onTouchBegan = [this](eng::Touch* t) { return onTouchBegan(t); };
  listener->onTouchMoved = [this](eng::Touch* t) { onTouchMoved(t); };
  listener->onTouchEnded = [this](eng::Touch* t) { onTouchEnded(t); };
  addTouchListener(listener);
}

void Home::rearm(void (Home::*timer)(float), float interval) {
  unschedule(timer);
  schedule(timer, interval);
}

void Home::playEffect(const std::string& path) const {
  if (GameManager::soundOn) eng::audio().playEffect(path);
}
