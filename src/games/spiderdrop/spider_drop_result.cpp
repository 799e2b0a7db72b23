// The SpiderDrop result: the game counted (by the score keeper), the points with their caption, a
// new best or the standing best, and the buttons home and to another game.
#include <cstdio>
#include <string>

#include "app/game_manager.h"
#include "app/host_bridge.h"
#include "app/navigation.h"
#include "app/text_outline.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/translation.h"
#include "games/game_table.h"
#include "games/result_text_fit.h"
#include "games/spiderdrop/spider_drop_manager.h"
#include "games/spiderdrop/spider_drop_result.h"

using eng::Label;
using eng::Sprite;

namespace {

constexpr eng::Color4B kCaptionColour{255, 210, 2, 255};

std::string formatPoints(const char* pattern, float points) {
  char text[64];
  snprintf(text, sizeof text, pattern, double(points));
  return text;
}

// A multiple of a content length, worked out in double precision and rounded to float.
float times(double factor, float length) { return float(factor * double(length)); }

// The replay button shows an advertisement on the 2nd game and on every 6th.
bool replayShowsAd(int playingCounter) { return playingCounter == 2 || playingCounter % 6 == 0; }

}  // namespace

bool SpiderDropResult::init() {
  if (!SceneLayer::init()) return false;
  scaleFactor = screenSize.width / 320;

  outcome = keepPointsResult<float>(
      eng::settings(), miniGame("spiderdrop").scores, SpiderDropManager::gotPoint,
      {SpiderDropManager::playingCounter, SpiderDropManager::BestResult_GotPoint, SpiderDropManager::totalGotPoint});

  auto* background = Sprite::create("bg/bg_home.jpg");
  background->setPosition(screenCenter);
  background->setOpacity(110);
  addChild(background, 0, 0);

  auto* icon = Sprite::create("games/spider_drop/spider_drop_me_icon.png");
  icon->setPosition(screenCenter.x, screenSize.height - 0.7f * icon->getContentSize().height);
  addChild(icon, 1, 1);

  const eng::Vec2 origin = eng::director().getVisibleOrigin();
  const eng::Size visible = eng::director().getVisibleSize();
  auto* menu = eng::Menu::create();
  menu->setPosition(0, 0);
  homeButton = eng::MenuItemImage::create("games/common/btn_home.png", "games/common/btn_home_tapped.png",
                                          [this](eng::Node*) { onHome(); });
  homeButton->setPosition(origin.x + 0.32f * visible.width, 0.7f * homeButton->getContentSize().height);
  replayButton = eng::MenuItemImage::create("games/common/btn_replay.png", "games/common/btn_replay_tapped.png",
                                            [this](eng::Node*) { onReplay(); });
  replayButton->setPosition(origin.x + 0.7f * visible.width, homeButton->getPositionY());
  menu->addItem(homeButton);
  menu->addItem(replayButton);
  addChild(menu, 2, 2);

  showResult();
  return true;
}

void SpiderDropResult::showResult() {
  using namespace eng::act;
  const float s = scaleFactor;
  const float points = SpiderDropManager::gotPoint;
  const eng::Vec2 c = screenCenter;

  title = Sprite::create("msg/game_over.png");
  title->setPosition(c.x, c.y + times(2.25, title->getContentSize().height));
  addChild(title, 3, 3);
  title->setScale(0);
  title->runAction(
      seq(delay(0.5f), scaleTo(0.35f, 1.25f), scaleTo(0.35f, 0.85f), scaleTo(0.35f, 1.25f), scaleTo(0.25f, 1.0f)));

  pointsLabel = Label::createWithTTF(formatPoints("%.0f", points), "fonts/El_Abogado_Loco.ttf", 85 * s);
  fitLabelWidth(pointsLabel, centreNumberRoom(screenSize.width));
  const float ph = pointsLabel->getContentSize().height;
  pointsLabel->setPosition(c.x, c.y - times(0.25, ph));
  addChild(pointsLabel, 5, 5);

  captionLabel = Label::createWithTTF(eng::tr("You have got scores:"), "fonts/Dr Eve L.ttf", 24 * s);
  captionLabel->setTextColor(kCaptionColour);
  outlineText(captionLabel, s);  // yellow over the faded room
  captionLabel->setPosition(c.x, c.y + times(0.3, ph));
  addChild(captionLabel, 6, 6);

  if (outcome.isNewBest) {
    newBestLabel = Label::createWithTTF(eng::tr("New Best"), "fonts/El_Abogado_Loco.ttf", 36 * s);
    newBestLabel->setPosition(c.x, c.y - times(1.75, newBestLabel->getContentSize().height));
    addChild(newBestLabel, 7, 7);
  } else if (outcome.showsBest) {
    bestLabel = Label::createWithTTF(eng::tr("Best"), "fonts/FortuneCookieNF.ttf", 24 * s);
    const eng::Size bs = bestLabel->getContentSize();
    bestLabel->setPosition(c.x - times(0.85, bs.width), c.y - times(3, bs.height));
    addChild(bestLabel, 8, 8);
    bestValueLabel = Label::createWithTTF(formatPoints("$%.0f", SpiderDropManager::BestResult_GotPoint),
                                          "fonts/El_Abogado_Loco.ttf", 42 * s);
    fitLabelWidth(bestValueLabel, bestValueRoom(screenSize.width));
    bestValueLabel->setPosition(c.x + times(0.55, shownWidth(bestValueLabel)), bestLabel->getPositionY());
    addChild(bestValueLabel, 9, 9);
  }
}

void SpiderDropResult::onHome() {
  playEffect("sounds/touches/menu-selection-2.mp3");
  GameManager::justFinishedPlayingGame = true;
  HostBridge::showAd();
  goToScene("home", kSceneFade);
}

void SpiderDropResult::onReplay() {
  if (replayShowsAd(SpiderDropManager::playingCounter)) HostBridge::showAd();
  playEffect("sounds/touches/fairy-sparkle-menu-select.mp3");
  if (GameManager::backgroundMusicOn && eng::audio().isBackgroundMusicPlaying()) eng::audio().stopBackgroundMusic();
  goToScene("spiderdrop", kSceneFade);
}
