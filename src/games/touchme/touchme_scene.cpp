// Building TouchMe: the dim layer, the living room, the three panels, the money bar, then the
// panels filled and the game started.
#include <cstdio>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "games/touchme/touchme.h"
#include "games/touchme/touchme_manager.h"

using eng::Sprite;

namespace {

constexpr const char* kMusic = "sounds/touch_me/bg_music_playing_forest_friends.mp3";
constexpr uint8_t kPanelOpacity = 175;
constexpr uint8_t kDimAlpha = 200;
constexpr float kScrollTimerInterval = 0.25f;
// The money hangs from the top edge of the screen, lowered by this many scale factors so that
// its letters keep a few pixels clear of the edge on every screen.
constexpr float kMoneyDrop = 3;

}  // namespace

bool TouchMe::init() {
  if (!SceneLayer::init()) return false;
  scaleFactor = screenSize.width / 320;
  const float W = screenSize.width, H = screenSize.height, k = scaleFactor;

  dimLayer = eng::LayerColor::create({0, 0, 0, kDimAlpha});
  dimLayer->setPosition(0, 0);
  dimLayer->setVisible(false);
  addChild(dimLayer, 99, 0);

  auto* room = Sprite::create("bg/bg_home.jpg");
  room->setPosition(screenCenter);
  addChild(room, 0, 0);
  auto* sofa = Sprite::create("livingroom/sofa.png");
  sofa->setPosition(W / 2, 0.27f * H);
  addChild(sofa, 1, 1);

  Sprite** panels[] = {&scrollPanel1, &scrollPanel2, &scrollPanel3};
  for (int n = 0; n < 3; ++n) {
    Sprite* p = Sprite::create("bg/bg_black.png");
    p->setPosition(W / 2, H / 2 + float(n) * p->getContentSize().height);
    p->setOpacity(kPanelOpacity);
    addChild(p, 2, n + 1);
    *panels[n] = p;
  }

  auto* topBar = Sprite::create("games/touch_me/top_progress_bar_bg.png");
  const eng::Size bar = topBar->getContentSize();
  topBar->setPosition(W / 2, H - bar.height * 0.5f + 20 * k);
  topBar->setScaleX(W / bar.width);
  addChild(topBar, 4, 4);

  // Before the first tap the label reads in millions: "$0.00 M".
  char zero[32];
  std::snprintf(zero, sizeof zero, "$%.2f M", 0.0);
  moneyLabel = eng::Label::createWithTTF(zero, "fonts/El_Abogado_Loco.ttf", 24 * k);
  moneyLabel->setTextColor({255, 210, 2, 255});
  moneyLabel->setPosition(W / 2, H - 0.4f * moneyLabel->getContentSize().height - kMoneyDrop * k);
  addChild(moneyLabel, 7, 7);

  const eng::Size panelSize = scrollPanel1->getContentSize();
  rules = TouchMeRules(
      {W, H, panelSize.width, panelSize.height, Sprite::create("games/touch_me/100.png")->getContentSize().width,
       Sprite::create(TouchMeManager::getFileNameByIdx(TouchMeManager::kindCount))->getContentSize().height});
  rules.fillForStart(panelEvents());
  startGame();
  touchEnabled = true;
  scheduleUpdate();
  shell.setUp(this, {.playing = [this] { return !isGameOver; },
                     .takesMoves = [this] { return takesKeyMoves(); },
                     .moves = PlayRules::everyMoveTo([this](PlayMove m) { keyMove(m); })});
  // On the money bar, beside the money.
  shell.pauseCard()->addPauseButton({"games/touch_me/btn_pause.png", "games/touch_me/btn_pause_tapped.png"},
                                    GamePause::Corner::TopRight);
  return true;
}

void TouchMe::onEnter() {
  eng::Layer::onEnter();
  listener_ = listenToTouches({.began = [this](eng::Touch* t) { return onTouchBegan(t); }}, touchEnabled);
}

void TouchMe::startGame() {
  isGameOver = false;
  rules.start();
  played = {};
  TouchMeManager::isFailedGame = false;
  if (TouchMeManager::backgroundMusicOn) eng::audio().playBackgroundMusic(kMusic, true);
  schedule(&TouchMe::scrollTimer, kScrollTimerInterval);
}

eng::Sprite* TouchMe::panel(int n) const {
  switch (n) {
    case 0: return scrollPanel1;
    case 1: return scrollPanel2;
    default: return scrollPanel3;
  }
}

bool TouchMe::soundIsOn() const { return TouchMeManager::soundOn; }
