// The SwipeMe result: the game is counted by the score keeper and its points shown against the
// stored best.
#include <string>

#include "app/game_manager.h"
#include "app/host_bridge.h"
#include "app/navigation.h"
#include "app/text_outline.h"
#include "engine/action.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/translation.h"
#include "games/game_table.h"
#include "games/result_text_fit.h"
#include "games/swipeme/swipe_me_manager.h"
#include "games/swipeme/swipe_me_result.h"

namespace act = eng::act;
using eng::Label;
using eng::Sprite;

bool SwipeMeResult::init() {
  if (!SceneLayer::init()) return false;
  scaleFactor = screenSize.width / 320;
  const float W = screenSize.width, H = screenSize.height;

  outcome = keepPointsResult<int>(
      eng::settings(), miniGame("swipeme").scores, SwipeMeManager::gotPoint,
      {SwipeMeManager::playingCounter, SwipeMeManager::BestResult_GotPoint, SwipeMeManager::totalGotPoint});

  auto* background = Sprite::create("bg/bg_home.jpg");
  background->setPosition(screenCenter);
  background->setOpacity(110);
  addChild(background, 0, 0);

  auto* icon = Sprite::create("games/swipe_me/swipe_me_icon.png");
  icon->setPosition(screenCenter.x, H - 0.7f * icon->getContentSize().height);
  addChild(icon, 1, 1);

  auto* menu = eng::Menu::create();
  menu->setPosition(0, 0);
  homeButton = eng::MenuItemImage::create("games/common/btn_home.png", "games/common/btn_home_tapped.png",
                                          [this](eng::Node*) { onHome(); });
  homeButton->setPosition(0.32f * W, 0.7f * homeButton->getContentSize().height);
  menu->addItem(homeButton);
  replayButton = eng::MenuItemImage::create("games/common/btn_replay.png", "games/common/btn_replay_tapped.png",
                                            [this](eng::Node*) { onReplay(); });
  replayButton->setPosition(0.7f * W, homeButton->getPositionY());
  menu->addItem(replayButton);
  addChild(menu, 2, 2);

  showResult();
  return true;
}

void SwipeMeResult::showResult() {
  const eng::Vec2 C = screenCenter;
  const float s = scaleFactor;

  auto* title = Sprite::create("msg/game_over.png");
  title->setPosition(C.x, C.y + 2.15f * title->getContentSize().height);
  title->setScale(0);
  addChild(title, 3, 3);
  title->runAction(act::seq(act::delay(0.5f), act::scaleTo(0.35f, 1.25f), act::scaleTo(0.35f, 0.85f),
                            act::scaleTo(0.35f, 1.25f), act::scaleTo(0.25f, 1.0f)));

  auto* points = Label::createWithTTF(std::to_string(SwipeMeManager::gotPoint), "fonts/El_Abogado_Loco.ttf", 85 * s);
  fitLabelWidth(points, centreNumberRoom(screenSize.width));
  const float ph = points->getContentSize().height;
  points->setPosition(C.x, C.y - 0.25f * ph);
  addChild(points, 5, 5);

  auto* caption = Label::createWithTTF(eng::tr("You have got scores:"), "fonts/Dr Eve L.ttf", 24 * s);
  caption->setTextColor({255, 210, 2, 255});
  outlineText(caption, s);  // yellow over the faded room
  caption->setPosition(C.x, C.y + 0.3f * ph);
  addChild(caption, 6, 6);

  if (outcome.isNewBest) {
    auto* label = Label::createWithTTF(eng::tr("New Best"), "fonts/El_Abogado_Loco.ttf", 36 * s);
    label->setPosition(C.x, C.y - 1.75f * label->getContentSize().height);
    addChild(label, 7, 7);
  } else if (outcome.showsBest) {
    auto* label = Label::createWithTTF(eng::tr("Best"), "fonts/FortuneCookieNF.ttf", 24 * s);
    const eng::Size b = label->getContentSize();
    label->setPosition(C.x - 0.85f * b.width, C.y - 3 * b.height);
    addChild(label, 8, 8);
    auto* value = Label::createWithTTF(std::to_string(SwipeMeManager::BestResult_GotPoint), "fonts/El_Abogado_Loco.ttf",
                                       42 * s);
    fitLabelWidth(value, bestValueRoom(screenSize.width));
    value->setPosition(C.x + 0.55f * shownWidth(value), label->getPositionY());
    addChild(value, 9, 9);
  }
}

void SwipeMeResult::onHome() {
  playEffect("sounds/touches/menu-selection-2.mp3");
  GameManager::justFinishedPlayingGame = true;
  HostBridge::showAd();
  goToScene("home");
}

void SwipeMeResult::onReplay() {
  playEffect("sounds/touches/fairy-sparkle-menu-select.mp3");
  HostBridge::showAd();
  goToScene("swipeme");
}

void SwipeMeResult::onBackKey() { onHome(); }
