// Building the play scene: background, flying bird, board, needle bar, status bar and banners in
// their order; a new game; the needles; the board's entrance and the ready banner.
#include <cstdlib>

#include "app/game_manager.h"
#include "app/random_unit.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "engine/translation.h"
#include "games/rescueme/rescue_me.h"
#include "games/rescueme/rescue_me_actions.h"
#include "games/rescueme/rescue_me_texts.h"

using eng::Sprite;
using eng::Vec2;
namespace act = eng::act;

bool RescueMe::init() {
  // Nodes come first, then the measures and the board, then the start: the entrance that startGame
  // sets going writes to levelLabel and shows readySprite.
  if (!SceneLayer::init()) return false;
  const float W = screenSize.width, H = screenSize.height;
  scaleFactor = H / 480;

  bgSprite = Sprite::create(RescueMeManager::getBgFileName());
  bgSprite->setPosition(screenCenter);
  addChild(bgSprite, 0, 0);

  flyingBird = Sprite::create("games/rescue_me/bird_bubbles/flying_bird.png");
  flyingBird->setPosition(-flyingBird->getContentSize().width, 0.75f * H);
  addChild(flyingBird, 4, 4);

  board = Sprite::create("bg/bg_black.png");
  board->setPosition(screenCenter);
  // The board's own picture is not meant to be seen; the node is there to be moved, as the
  // entrance, each rise and the losing slide all act on it.
  board->setOpacity(0);
  addChild(board, 5, 5);

  kimBar = Sprite::create("games/rescue_me/bg/playing_kim_bg.png");
  kimBar->setPosition(W / 2, H - kimBar->getContentSize().height * 0.5f);
  kimBar->setOpacity(0);
  addChild(kimBar, 6, 6);

  createStatusBar();

  levelUpSprite = Sprite::create("games/rescue_me/msg/level_up.png");
  levelUpSprite->setOpacity(0);
  levelUpSprite->setPosition(W / 2, 0.55f * H);
  addChild(levelUpSprite, 16, 16);

  readySprite = Sprite::create("games/rescue_me/msg/ready.png");
  readySprite->setOpacity(0);
  readySprite->setPosition(W / 2, 0.75f * H);
  addChild(readySprite, 17, 17);

  // The cell size is measured in here before the board and the needles are laid out from it.
  initGameItems();
  startGame();

  // Music still running from before is left alone, so it does not start over.
  if (GameManager::backgroundMusicOn && !eng::audio().isBackgroundMusicPlaying())
    eng::audio().playBackgroundMusic("sounds/rescue_me/bg_music.mp3", true);
  schedule(&RescueMe::flyingBirdTimer, 6.5f);
  // The answers are worked out at each call, so the shell follows isGameOver and takesKeyMoves
  // without being told of changes.
  shell.setUp(this, {.playing = [this] { return !isGameOver; },
                     .takesMoves = [this] { return takesKeyMoves(); },
                     .moves = PlayRules::everyMoveTo([this](PlayMove m) { keyMove(m); })});
  // On the needles' bar, left of the needles.
  shell.pauseCard()->addPauseButton(
      {"games/rescue_me/buttons/btn_pause.png", "games/rescue_me/buttons/btn_pause_tap.png"},
      GamePause::Corner::TopLeft);
  return true;
}

void RescueMe::createStatusBar() {
  const float W = screenSize.width;
  statusBar = Sprite::create("games/rescue_me/bg/playing_status_bg.png");
  const eng::Size bar = statusBar->getContentSize();
  // The test avoids dividing by zero when the picture has no width. The anchor at the bottom
  // middle keeps the scaled bar on the lower edge of the screen.
  if (bar.width > 0) statusBar->setScale(W / bar.width);
  statusBar->setAnchorPoint({0.5f, 0});
  statusBar->setPosition(W / 2, 0);
  addChild(statusBar, 10, 10);

  levelLabel = eng::Label::createWithTTF(rescueText(eng::tr("Level %d").c_str(), 1), kRescueFont, 15 * scaleFactor);
  const float rowY = 0.36f * bar.height;
  // The label is placed by its centre, at three quarters of its width, which leaves a quarter as
  // the left margin: 60 wide, it is centred at 45 and starts at 15. A longer level number later
  // spreads to both sides.
  levelLabel->setPosition(0.75f * levelLabel->getContentSize().width, rowY);
  addChild(levelLabel, 11, 11);

  auto* scoreIcon = Sprite::create("games/rescue_me/scores/score_icon.png");
  scoreIcon->setPosition(W / 2 - scoreIcon->getContentSize().width, rowY);
  addChild(scoreIcon, 12, 12);

  scoreLabel = eng::Label::createWithTTF(rescueText("%d", 0), kRescueFont, 13 * scaleFactor);
  scoreLabel->setTextColor(kRescueGreen);
  // Anchored at its left edge, the score grows to the right, away from the icon. The 0.65 is half
  // the icon plus a gap of 0.15: an icon 20 wide at x 140 ends at 150 and the text starts at 153.
  // The angel count is laid out the same way.
  scoreLabel->setAnchorPoint({0, 0.5f});
  scoreLabel->setPosition(scoreIcon->getPositionX() + 0.65f * scoreIcon->getContentSize().width, rowY);
  addChild(scoreLabel, 13, 13);

  angelIcon = Sprite::create("games/rescue_me/scores/angel_icon.png");
  angelIcon->setPosition(0.79f * W, rowY);
  addChild(angelIcon, 14, 14);

  angelLabel = eng::Label::createWithTTF(rescueText("%d/%d", 0, 0), kRescueFont, 13 * scaleFactor);
  angelLabel->setTextColor(kRescueGreen);
  angelLabel->setAnchorPoint({0, 0.5f});
  angelLabel->setPosition(angelIcon->getPositionX() + 0.65f * angelIcon->getContentSize().width, rowY);
  addChild(angelLabel, 15, 15);
}

void RescueMe::onEnter() {
  eng::Layer::onEnter();
  // A touch the system takes away ends like a release.
  touchListener = listenToTouches({.began = [this](eng::Touch* t) { return onTouchBegan(t); },
                                   .moved = [this](eng::Touch* t) { onTouchMoved(t); },
                                   .ended = [this](eng::Touch* t) { onTouchEnded(t); },
                                   .cancelled = [this](eng::Touch* t) { onTouchEnded(t); }},
                                  touchEnabled);
}

void RescueMe::setTouchEnabled(bool enabled) {
  // The flag is kept even when there is no listener yet; onEnter hands it over.
  touchEnabled = enabled;
  if (touchListener) touchListener->enabled = enabled;
}

void RescueMe::initGameItems() {
  // Level and score are static and outlive the scene, so a new game must reset them; nextLevel
  // does not come through here and keeps both.
  RescueMeManager::playingLevel = 1;
  RescueMeManager::playingScore = 0;

  // An invisible angel bubble gives the size of every cell.
  auto* sizer = Sprite::create(RescueMeManager::getBubbleFileByStyle(RescueMeManager::AngelBird));
  sizer->setPosition(screenCenter);
  sizer->setOpacity(0);
  addChild(sizer, 0, 0);
  // Sizes are cut to whole units. The step adds a gap of about 5%: a bubble 48 high gives 50.4, so
  // 50.
  bubbleWidth = int(sizer->getContentSize().width);
  bubbleHeight = int(sizer->getContentSize().height);
  cellStep = int(bubbleHeight * 1.05f);

  // Seeding must come before the board is built, since the rules draw its styles and angels from
  // this generator.
  srand48(eng::clock().randomSeed());

  initGameObjForOneBG(board);
  initKim();
}

void RescueMe::initKim() {
  const eng::Size bar = kimBar->getContentSize();
  for (int c = 0; c < RescueMeManager::numberOfColumns; ++c) {
    auto* needle = Sprite::create("games/rescue_me/bird_bubbles/kim.png");
    needle->setAnchorPoint({0.5f, 1});
    // The middle column, c = 2, hangs at the bar's centre: with a bar 320 wide and a step of 50
    // the needles stand at 60, 110, 160, 210 and 260.
    const float x = float(int(bar.width / 2 + (c - 2) * cellStep));
    const float yUp = bar.height + 0.25f * needle->getContentSize().height;
    needle->setPosition(x, yUp);
    kimBar->addChild(needle, c + 1, c + 1);
    // Drawn once for each needle, so each keeps its own rhythm and they move out of step. With u
    // 0.5 and u2 0.6 a round takes 1.5 + 2 + 0.2 + 2 = 5.7 seconds.
    const float u = randomUnit(), u2 = randomUnit();
    needle->runAction(act::repeatForever(act::seq(act::delay(3 * u), act::moveTo(2.0f, {x, bar.height}),
                                                  act::delay(u2 / 3), act::moveTo(2.0f, {x, yUp}))));
  }
  // Measured from the bar's centre to a bubble's centre, this is where a bubble straight below
  // touches the bar: 20 + 24 = 44 for a bar 40 high and a bubble 48 high. The needles' own
  // movement plays no part.
  kimReach = bar.height * 0.5f + float(bubbleHeight / 2);
}

void RescueMe::startGame() {
  isGameOver = false;
  RescueMeManager::isFailedGame = false;
  selectedTag = 0;
  board->runAction(act::seq(act::delay(0.5f), act::callFunc([this] { moveAllUpAtInit(); })));
}

void RescueMe::moveAllUpAtInit() {
  // Both a new game and the next level enter here. The move is relative, so where the board ends
  // depends on where it stood before.
  isBoardMoving = true;
  board->runAction(act::easeElasticOut(act::moveBy(4.5f, {0, screenSize.height * 0.5f})));
  // The elastic move lasts 4.5 seconds but has nearly settled after 2, so play opens then without
  // waiting for the end.
  runAction(act::seq(act::delay(2.0f), act::callFunc([this] { readyStep(); })));
  levelLabel->setString(rescueText(eng::tr("Level %d").c_str(), RescueMeManager::playingLevel));
  // The pulse ends at exactly 1.0, so repeated levels do not change the label's size.
  levelLabel->runAction(act::seq(act::scaleTo(0.35f, 1.15f), act::scaleTo(0.35f, 0.9f), act::scaleTo(0.35f, 1.15f),
                                 act::scaleTo(0.25f, 1.0f)));
}

void RescueMe::readyStep() {
  // Play opens here: the flags of the last move are dropped before touches are let in, so the new
  // board starts with no move half done.
  isBusy = isBoardMoving = hasMoved = isTouchedAngel = false;
  readySprite->setScale(0.85f);
  // Size and opacity are set again because the same sprite serves every level.
  readySprite->setOpacity(0);
  readySprite->runAction(rescueBannerShow());
  setTouchEnabled(true);
  if (cursorTag != 0) shownCursor();  // a player on the keys sees it again on the new board
}
