// Building the room: the background, the sofa, Tibos's face with its parts and dirt spots, the
// parts of the room in their order, the timers and the touch listener; what the timers ask of
// the room.
#include <cstdlib>

#include "app/host_bridge.h"
#include "app/random_unit.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "face/pet_builder.h"
#include "home/home.h"

using eng::Sprite;

// The room hands itself to its parts twice over: as the listener they call back and as the face
// whose sprites they move. The timers go to the bath and the reactions as their PetIdle, so these
// can halt winks and smiles while they animate the face. Those constructors only store references;
// the layer and sizes reach them later through build() and start().
Home::Home()
    : timers(*this, *this),
      bath(*this, timers, *this),
      trays(*this, timers, *this),
      reactions(*this, timers, *this),
      callout(*this),
      topBar(*this),
      chooser(*this),
      keys(*this, *this) {}

eng::Scene* Home::createScene(const RoomOpening& opening) {
  auto* scene = eng::Scene::create();
  auto* room = eng::make<Home>();
  // Set before init(), which starts the timers: their first check reads the opening to choose what
  // the pet says.
  room->timers.opening = opening;
  // If init() fails, the caller still gets a scene, but an empty one.
  if (room->init()) scene->addChild(room);
  return scene;
}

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

  // The order matters: createTibos() sets faceY, which stage() passes on as petFoot, and makes the
  // face that the parts built by initGame() work on. The timers start last, because their
  // callbacks animate that face and call back into the other parts.
  createTibos();
  initGame();
  timers.start(stage());
  return true;
}

void Home::createTibos() {
  faceY = petface::kFootHeight * screenSize.height;
  petface::build(*this, this, {screenCenter.x, faceY});
  bath.addDirtSpots();
}

void Home::initGame() {
  srand48(eng::clock().randomSeed());
  touchInProgress = false;
  const RoomStage room = stage();
  reactions.build(room);
  // The bath gets the sofa as well, since it fades it out and in against the bathtub.
  bath.build(room, sofa);
  callout.build(room);
  trays.build(room);
  topBar.build(room);
  chooser.build(room);
  keys.build(room);

  HostBridge::showNotification("I miss you so much! :(", 2, 1);
  touchInProgress = false;
}

void Home::onEnter() {
  eng::Layer::onEnter();
  listenToTouches({.began = [this](eng::Touch* t) { return onTouchBegan(t); },
                   .moved = [this](eng::Touch* t) { onTouchMoved(t); },
                   .ended = [this](eng::Touch* t) { onTouchEnded(t); }});
}

RoomStage Home::stage() { return {this, screenSize, screenCenter, fontScale, {screenCenter.x, faceY}}; }

bool Home::calloutShows() const { return callout.shows(); }

void Home::getDirty() { bath.getDirty(); }

bool Home::dirtyAndUnasked() const { return bath.dirtyAndUnasked(); }

void Home::askedAboutDirt() { bath.askedAboutDirt(); }

void Home::forgetDirt() { bath.forgetDirt(); }

void Home::nothingGoesOnAfterAGame() {
  bath.forgetShower();
  trays.stopSettling();
}
