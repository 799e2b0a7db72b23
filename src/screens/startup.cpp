// The logo splash.
#include "screens/startup.h"

#include "app/game_manager.h"
#include "app/navigation.h"
#include "engine/action.h"
#include "engine/engine.h"
#include "engine/settings.h"
#include "engine/sprite.h"

bool Startup::init() {
  if (!SceneLayer::init()) return false;
  showLogos();
  loadSoundFlags();
  // The timer starts with the logos' fades, so their lengths and kRoomDelay must be changed
  // together.
  schedule(&Startup::openRoom, kRoomDelay);
  return true;
}

// The flat logo fades in first; the 3D logo shows over it a little later and goes first.
void Startup::showLogos() {
  using namespace eng::act;
  auto* logo = eng::Sprite::create("quplar_logo.png");
  logo->setPosition(screenCenter.x, screenCenter.y + 0.6f * logo->getContentSize().height);
  logo->setOpacity(0);
  addChild(logo, 1, 1);
  // The steps add up to 1 + 2.25 + 0.75 = 4 s, so the logo is gone just as the room is due.
  logo->runAction(seq(fadeIn(1.0f), delay(2.25f), fadeOut(0.75f)));

  auto* logo3d = eng::Sprite::create("quplar_logo_3d.png");
  logo3d->setPosition(logo->getPosition());
  logo3d->setOpacity(0);
  addChild(logo3d, 2, 2);
  // This one ends at 3.25 s, the moment the flat logo begins to fade out.
  logo3d->runAction(seq(delay(1.0f), fadeIn(0.75f), delay(0.75f), fadeOut(0.75f)));
}

void Startup::loadSoundFlags() {
  // Without a stored value both flags start as on.
  GameManager::soundOn = eng::settings().getBool(GameManager::kSoundOnKey, true);
  GameManager::backgroundMusicOn = eng::settings().getBool(GameManager::kBackgroundMusicOnKey, true);
}

void Startup::openRoom(float) {
  // The timer is stopped first so it cannot ask for the room again during the 1 s fade.
  unschedule(&Startup::openRoom);
  goToScene("home", kFade);
}
