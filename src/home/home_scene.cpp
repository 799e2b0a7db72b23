// Building the room: the background, the sofa, Tibos's face with its parts and dirt spots, the
// set-up of the panels and menus, the timers and the touch listener.
#include <cstdlib>

#include "app/host_bridge.h"
#include "app/random_unit.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "face/pet_builder.h"
#include "home/home.h"

using eng::Sprite;

bool Home::init() {
  if (!SceneLayer::init()) return false;
  fontScale = screenSize.width / 320;
  petface::preloadPictures();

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
  // Set after initGame, which clears it. The first check then comes after 0.025 seconds, and
  // calloutCheckTimer itself changes to its regular 1.25.
  firstCalloutCheck = true;
  schedule(&Home::calloutCheckTimer, 0.025f);
  return true;
}

void Home::createTibos() {
  faceY = petface::kFootHeight * screenSize.height;
  // This must come before addDirts, which places its spots by faceSize and hangs them on face.
  petface::build(*this, this, {screenCenter.x, faceY});
  addDirts();
}

void Home::addDirts() {
  const float fw = faceSize.width, fh = faceSize.height;
  for (int n = 20; n >= 1; --n) {
    const char* file = lrand48() % 2 == 0 ? "bathroom/dirt1.png" : "bathroom/dirt2.png";
    auto* spot = Sprite::create(file);
    // Two named draws fix which comes first; inside the call below, the arguments could be
    // evaluated in either order. The spots fall between 0.2 and 0.8 of the face's width and
    // between 0.2 and 0.95 of its height.
    const float u1 = randomUnit(), u2 = randomUnit();
    spot->setPosition(0.2f * fw + u1 * 0.6f * fw, 0.2f * fh + u2 * 0.75f * fh);
    spot->setScale(0.2f + randomUnit() * 1.25f);
    spot->setRotation(randomUnit() * 360);
    spot->setOpacity(0);
    // Tags run from -1 for n = 20 down to -20 for n = 1, the range showDirts looks up to fade the
    // spots in.
    face->addChild(spot, 2, n - 21);
  }
}

void Home::initGame() {
  // createTibos has already picked the dirt pictures by now, so this seed governs only the draws
  // that follow.
  srand48(eng::clock().randomSeed());
  touchInProgress = punchedThisTouch = caressedThisTouch = false;
  isPunching = isCrying = isLaughing = false;
  foodPicked = drinkPicked = isShowering = drinkSettling = false;
  isDirty = dirtyAsked = chatStarted = firstCalloutCheck = false;
  calloutKind = CalloutKind::None;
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
  listenToTouches({.began = [this](eng::Touch* t) { return onTouchBegan(t); },
                   .moved = [this](eng::Touch* t) { onTouchMoved(t); },
                   .ended = [this](eng::Touch* t) { onTouchEnded(t); }});
}

// Starts the timer's wait anew with another interval; calloutCheckTimer uses it on itself from
// inside its own callback.
void Home::rearm(void (Home::*timer)(float), float interval) {
  unschedule(timer);
  schedule(timer, interval);
}
