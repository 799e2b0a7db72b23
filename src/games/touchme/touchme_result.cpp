// Building the TouchMe result scene and its two buttons.
#include "games/touchme/touchme_result.h"

#include "app/game_manager.h"
#include "app/host_bridge.h"
#include "app/navigation.h"
#include "engine/engine.h"
#include "engine/menu.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "games/game_table.h"
#include "games/touchme/touchme_manager.h"

using eng::Sprite;

namespace {

constexpr const char* kClick = "sounds/touches/menu-selection-2.mp3";

// A replay asks for an advert after the 2nd counted game and after every 6th.
bool replayShowsAd(int counter) { return counter == 2 || counter % 6 == 0; }

}  // namespace

bool TouchMeResult::init() {
  if (!SceneLayer::init()) return false;
  // Measured on the width: 320 gives 1, 640 gives 2.
  scaleFactor = screenSize.width / 320;
  const float W = screenSize.width, H = screenSize.height;

  // Runs once per scene, before any node is built, because showResult works from this outcome. The
  // points come from the static that gameFinish filled, and the braces carry the counter, best and
  // total known so far.
  outcome = keepPointsResult<float>(
      eng::settings(), miniGame("touchme").scores, TouchMeManager::gotPoint,
      {TouchMeManager::playingCounter, TouchMeManager::BestResult_GotPoint, TouchMeManager::totalGotPoint});

  auto* room = Sprite::create("bg/bg_home.jpg");
  room->setPosition(screenCenter);
  addChild(room, 0, 0);
  // Drawn over the room at z 1 and under the ribbon, icon and menu at z 2 to 4, so it shades the
  // room alone.
  auto* shade = Sprite::create("bg/bg_black.png");
  shade->setPosition(screenCenter);
  addChild(shade, 1, 1);

  auto* ribbon = Sprite::create("games/touch_me/ranking_result.png");
  ribbon->setPosition(W / 2, 0.27f * H);
  addChild(ribbon, 2, 2);
  auto* icon = Sprite::create("games/touch_me/touch_me_icon.png");
  icon->setPosition(W / 2, H - 0.7f * icon->getContentSize().height);
  addChild(icon, 3, 3);

  homeButton = eng::MenuItemImage::create("games/touch_me/btn_home.png", "games/touch_me/btn_home_tapped.png",
                                          [this](eng::Node*) { onHome(); });
  homeButton->setPosition(0.32f * W, 0.7f * homeButton->getContentSize().height);
  replayButton = eng::MenuItemImage::create("games/touch_me/btn_replay.png", "games/touch_me/btn_replay_tapped.png",
                                            [this](eng::Node*) { onReplay(); });
  // Takes its height from the home button, so that one must be placed first.
  replayButton->setPosition(0.7f * W, homeButton->getPositionY());
  auto* menu = eng::Menu::create();
  menu->setPosition(0, 0);
  menu->addItem(homeButton);
  menu->addItem(replayButton);
  addChild(menu, 4, 4);

  showResult();
  TouchMeManager::isFailedGame = false;
  return true;
}

// Both buttons share leaving_, so the first tap wins. Without it, a second tap during the fade
// would ask for another advert and another scene change.
void TouchMeResult::onHome() {
  if (leaving_) return;
  leaving_ = true;
  playEffect(kClick);
  // Set before the change of scene, so the home scene can find it when it opens.
  GameManager::justFinishedPlayingGame = true;
  HostBridge::showAd();
  goToScene("home", kSceneFade);
}

void TouchMeResult::onReplay() {
  if (leaving_) return;
  leaving_ = true;
  playEffect(kClick);
  // Counts 2, 6, 12 and 18 ask for an advert; 1, 3 and 8 go straight to the new game.
  if (replayShowsAd(TouchMeManager::playingCounter)) HostBridge::showAd();
  goToScene("touchme", kSceneFade);
}

// Goes through onHome and so obeys the same leaving_ guard: a back key after a button tap does
// nothing.
void TouchMeResult::onBackKey() { onHome(); }
