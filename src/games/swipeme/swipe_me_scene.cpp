// Building the SwipeMe screen, keeping the score, the home and replay buttons and the end of a
// game that hands its points to the result scene.
#include <cstdio>

#include "app/game_manager.h"
#include "app/navigation.h"
#include "app/text_outline.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "engine/translation.h"
#include "games/swipeme/swipe_me.h"

namespace act = eng::act;
using eng::Sprite;

namespace {
// Longer than the dimming in gameOver, which waits 1.15 s and fades for 0.5 s: the room is dark at
// 1.65 s, 0.1 s before the scene changes.
constexpr float kResultDelay = 1.75f;  // seconds from the end of a game to the result scene
constexpr float kResultFade = 0.5f;    // the fade through black to the result
constexpr int kScorePopupTag = -100;
}  // namespace

// The z passed to addChild sets the stacking, not the order of the calls: background 0, icon 1,
// score panel 2, board and buttons 3, dialog backdrop 5, dimming 99. Score popups go in at 100, so
// they still show over the dimming.
bool SwipeMe::init() {
  if (!SceneLayer::init()) return false;
  // Set before any label is made, since font sizes are multiplied by it: on a screen 960 high it
  // is 2, and the 14-point caption becomes 28.
  scaleFactor = screenSize.height / 480;
  const float W = screenSize.width, H = screenSize.height, s = scaleFactor;

  gameOverLayer = eng::LayerColor::create({0, 0, 0, 200});
  gameOverLayer->setPosition(0, 0);
  gameOverLayer->setVisible(false);
  addChild(gameOverLayer, 99, 0);

  auto* background = Sprite::create("bg/bg_home.jpg");
  background->setPosition(screenCenter);
  addChild(background, 0, 0);

  dialogBackdrop = Sprite::create("bg/bg_black.png");
  dialogBackdrop->setPosition(screenCenter);
  dialogBackdrop->setOpacity(0);
  addChild(dialogBackdrop, 5, 5);

  auto* icon = Sprite::create("games/swipe_me/swipe_me_icon.png");
  const eng::Size iconSize = icon->getContentSize();
  icon->setPosition(0.6f * iconSize.width, H - 0.6f * iconSize.height);
  addChild(icon, 1, 1);

  // The panel hangs on its bottom edge at 0.68 H and the board on its top edge at 0.65 H, so the
  // gap between them stays 3% of the height whatever the pictures measure.
  auto* panel = Sprite::create("games/swipe_me/score_bg.png");
  panel->setAnchorPoint({0.5f, 0});
  panel->setPosition(screenCenter.x, 0.68f * H);
  addChild(panel, 2, 2);
  const eng::Size panelSize = panel->getContentSize();

  playingBoard = Sprite::create("games/swipe_me/playing_bg.png");
  playingBoard->setAnchorPoint({0.5f, 1.0f});
  playingBoard->setPosition(screenCenter.x, 0.65f * H);
  addChild(playingBoard, 3, 3);

  auto* caption = eng::Label::createWithTTF(eng::tr("Score:"), "fonts/Excel.ttf", 14 * s);
  caption->setAnchorPoint({0, 0.5f});
  caption->setPosition(0.065f * panelSize.width, 0.5f * panelSize.height);
  panel->addChild(caption, 1, 1);
  // A child of the panel, so its position is in the panel's coordinates. Anchored at its left
  // edge, it grows to the right as the score gains digits.
  scoreLabel = eng::Label::createWithTTF("0", "fonts/Excel.ttf", 20 * s);
  scoreLabel->setTextColor({165, 216, 2, 255});
  scoreLabel->setAnchorPoint({0, 0.5f});
  scoreLabel->setPosition(0.45f * panelSize.width, 0.5f * panelSize.height);
  panel->addChild(scoreLabel, 2, 2);

  topMenu = eng::Menu::create();
  topMenu->setPosition(0, 0);
  homeButton = shell.makeHomeButton({"games/swipe_me/btn_home.png", "games/swipe_me/btn_home_tapped.png"});
  const eng::Size home = homeButton->getContentSize();
  homeButton->setPosition(W - 0.65f * home.width, H - 0.6f * home.height);
  topMenu->addItem(homeButton);
  replayButton = eng::MenuItemImage::create("games/swipe_me/btn_replay.png", "games/swipe_me/btn_replay_tapped.png",
                                            [this](eng::Node*) { onReplay(); });
  const eng::Size replay = replayButton->getContentSize();
  replayButton->setPosition(W - 0.7f * replay.width, 0.65f * replay.height);
  topMenu->addItem(replayButton);
  addChild(topMenu, 3, 3);

  // The callbacks given to the shell below read dialogMenu without a null check, so it has to
  // exist before they can run.
  createDialogMenu();
  initVariables();
  initGameItems();
  startGame();
  // Esc answers the dialog as its No does; the arrows and W/A/S/D swipe as a finger does.
  shell.setUp(this, {.playing = [this] { return isPlaying(); },
                     .takesMoves = [this] { return acceptsSwipes(); },
                     .moves = {{PlayMove::Up, [this] { swipe(MovingDirectors::Up); }},
                               {PlayMove::Down, [this] { swipe(MovingDirectors::Down); }},
                               {PlayMove::Left, [this] { swipe(MovingDirectors::Left); }},
                               {PlayMove::Right, [this] { swipe(MovingDirectors::Right); }}},
                     .answersBack = [this] { return answerBackKey(); },
                     .mayLeave = [this] { return mayLeave(); }});
  // Under the home button: the game's icon fills the top left corner.
  shell.pauseCard()->addPauseButtonBelow({"games/swipe_me/btn_pause.png", "games/swipe_me/btn_pause_tapped.png"},
                                         homeButton);
  return true;
}

void SwipeMe::onEnter() {
  eng::Layer::onEnter();
  // A touch the system takes away ends like a release, so the board never waits for it.
  listenToTouches({.began = [this](eng::Touch* t) { return onTouchBegan(t); },
                   .moved = [this](eng::Touch* t) { onTouchMoved(t); },
                   .ended = [this](eng::Touch* t) { onTouchEnded(t); },
                   .cancelled = [this](eng::Touch* t) { onTouchEnded(t); }});
}

// Resets the state only; the score label is not redrawn here and keeps the text it has.
void SwipeMe::startGame() {
  isGameOver = false;
  movingDirection = MovingDirectors::None;
  score = 0;
}

// Adds to the total at once, while the popup shows just this call's points. Each call makes its
// own popup, so several can be in the air together.
void SwipeMe::showScore(eng::Vec2 p, int points) {
  score += points;
  scoreLabel->setString(GameManager::formatIntNumber(score));

  // Room for the plus sign, the 11 characters of the longest 32-bit number and the closing zero,
  // 13 in all.
  char text[16];
  std::snprintf(text, sizeof text, "+%d", points);
  auto* popup = eng::Label::createWithTTF(text, "fonts/Arabolical.ttf", 12 * scaleFactor);
  popup->setPosition(p.x, p.y + 0.15f * cellSize);
  outlineText(popup, scaleFactor);  // white points read on every face colour
  addChild(popup, 100, kScorePopupTag);
  // The popup rises 0.4 of a cell in 1 s while the sequence runs 0.15 + 0.5 + 0.45 + 0.15 = 1.25
  // s, so it is removed only after the rise has ended and it has faded out at 1.1 s.
  popup->runAction(act::together(
      act::moveTo(1.0f, {p.x, p.y + 0.55f * cellSize}),
      act::seq(act::fadeIn(0.15f), act::delay(0.5f), act::fadeOut(0.45f), act::delay(0.15f), act::removeSelf())));
}

void SwipeMe::gameOver() {
  isGameOver = true;
  // The score is captured here, and resultTimer hands on this copy.
  played = {double(score)};
  if (eng::audio().isBackgroundMusicPlaying()) eng::audio().stopBackgroundMusic();
  playEffect("sounds/failure.mp3");
  // Made transparent before it is shown, or the black would flash up ahead of the delay.
  gameOverLayer->setOpacity(0);
  gameOverLayer->setVisible(true);
  gameOverLayer->runAction(act::seq(act::delay(1.15f), act::fadeIn(0.5f)));
  unschedule(&SwipeMe::resultTimer);  // a second ending restarts the wait rather than doubling it
  schedule(&SwipeMe::resultTimer, kResultDelay);
}

// A scheduled method repeats at its interval, so it stops itself first and the result scene is
// requested once.
void SwipeMe::resultTimer(float) {
  unschedule(&SwipeMe::resultTimer);
  goToScene("swipemeresult", kResultFade, played);
}

// Unlike acceptsSwipes, this stays true while faces slide or a new one appears.
bool SwipeMe::isPlaying() const {
  return !isGameOver && !dialogMenu->isEnabled() && !isScheduled(&SwipeMe::resultTimer);
}

void SwipeMe::onHome() { shell.leaveForRoom(); }

bool SwipeMe::answerBackKey() {
  if (!dialogMenu->isEnabled()) return false;
  onNo();
  return true;
}

// More than a question: a true answer also cancels the pending result, so ask only when leaving.
// With the dialog open it refuses and leaves the timer running.
bool SwipeMe::mayLeave() {
  if (dialogMenu->isEnabled()) return false;
  unschedule(&SwipeMe::resultTimer);  // home wins over a result still on its way
  return true;
}

void SwipeMe::onReplay() {
  if (dialogMenu->isEnabled()) return;
  playEffect("sounds/touches/menu-selection-2.mp3");
  showDialog();
}
