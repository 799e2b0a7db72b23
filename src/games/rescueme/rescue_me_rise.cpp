// Between moves and at the ends of a level: the grid's rise, the row that bursts at the needles,
// the warning rings, losing (a burst angel or no rows left) with the losing slide, the level
// clear with its banner, new background and advert, the next level, and the flying bird.
#include "app/host_bridge.h"
#include "app/navigation.h"
#include "app/random_unit.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "games/game_outcome.h"
#include "games/rescueme/rescue_me.h"
#include "games/rescueme/rescue_me_actions.h"

using eng::Sprite;
using eng::Vec2;
using Manager = RescueMeManager;
namespace act = eng::act;

namespace {
// The losing slide looks for bursting rows about every 17 ms, close to once a frame at 60 frames a
// second, so a row breaks as it meets the needles and not after the slide.
constexpr float kRowBreakerTick = 0.017f;
constexpr const char* kRingFile = "games/rescue_me/broken_bubbles/explosion_ring.png";
}  // namespace

// ---- the rise ----

void RescueMe::moveAllUp() {
  // The flag stays up until riseEnd, which is chained behind the move because it measures where
  // the bubbles stand; called sooner, it would test the row against the needles one cellStep too
  // low.
  isBoardMoving = true;
  isBusy = false;
  board->runAction(
      act::seq(act::easeElasticIn(act::moveBy(1.25f, {0, float(cellStep)})), act::callFunc([this] { riseEnd(); })));
}

bool RescueMe::withinNeedles(int tag) const {
  // Both positions are the centres of their nodes, and the bubble's is taken in world coordinates
  // because the board moves under it. The distance is a straight line, sideways part included, so
  // a bubble in an outer column is farther off than the middle one of its row. A tag without a
  // sprite is never within reach.
  const Sprite* bubble = bubbleAt(tag);
  return bubble && (worldPositionOf(bubble) - kimBar->getPosition()).length() <= kimReach;
}

void RescueMe::burstAtNeedles(const std::vector<int>& tags) {
  // This is only the show: the rules have already burst these cells before handing the tags over,
  // and still answer styleAt for them, which picks the effect.
  for (int tag : tags) {
    Sprite* bubble = bubbleAt(tag);
    if (!bubble) continue;
    shrinkAway(bubble);
    breakingBubbleEffect(bubble, rules.styleAt(tag), true);
  }
}

void RescueMe::riseEnd() {
  isBoardMoving = false;
  const RescueMeRules::Rise rise = rules.rise([this](int tag) { return withinNeedles(tag); }, isGameOver);
  if (rise.rowBurst) {
    burstAtNeedles(rise.burst);
    playEffect(Manager::getBubbleSoundEffectFile());
  }
  // This test comes before outOfRows and returns, so a last row that holds an angel starts the
  // losing slide once. The flag is set now, not with the slide 0.4 seconds later, so the game
  // already counts as over during the wait.
  if (rise.angelBurst) {
    isGameOver = true;
    board->runAction(act::seq(act::delay(0.4f), act::callFunc([this] { lastMoveAllUp(); })));
    playEffect(Manager::getDuckSoundEffectFile());
    return;
  }
  if (rise.outOfRows) {
    if (!isGameOver) {
      isGameOver = true;
      lastMoveAllUp();
    }
    return;
  }
  // Reached only while rows are left and no angel has burst. Each tag must still have its sprite,
  // as addWarningRing uses it without a test.
  for (int tag : rise.warnedAngels) addWarningRing(bubbleAt(tag));
}

void RescueMe::addWarningRing(Sprite* angel) {
  auto* ring = Sprite::create(kRingFile);
  // As a child of the angel the ring follows it through later rises; half a cell from the angel's
  // lower left corner is its centre.
  ring->setPosition(float(bubbleWidth / 2), float(bubbleHeight / 2));
  ring->setOpacity(0);
  ring->setScale(0.35f);
  angel->addChild(ring, 5, 5);
  auto warn = act::callFunc([this] { playEffect("sounds/rescue_me/warning_duck.mp3"); });
  // One round lasts 1.61 seconds: the ring grows for 0.75 while it fades in, holds and fades out
  // by 0.85, then snaps back to 0.35 unseen in 0.01 and rests 0.75. The warning sounds once at the
  // start of each round.
  ring->runAction(act::repeatForever(act::together(
      act::scaleTo(0.75f, 1.35f), act::seq(std::move(warn), act::fadeIn(0.25f), act::delay(0.25f), act::fadeOut(0.35f),
                                           act::scaleTo(0.01f, 0.35f), act::delay(0.75f)))));
}

// ---- losing ----

void RescueMe::lastMoveAllUp() {
  if (eng::Node* cursor = board->getChildByTag(kCursorTag)) cursor->setVisible(false);
  isBoardMoving = true;
  isGameOver = true;
  isBusy = false;
  // With no row left there is nothing to slide, so the game finishes at once and rowBreaker is
  // never scheduled.
  if (rules.topRow < 1) {
    gameFinish();
    return;
  }
  // One step more than the rows in play, at a steady 0.3 seconds a step: with topRow 4 the board
  // climbs 5 cells in 1.5 seconds.
  const int n = rules.topRow + 1;
  board->runAction(
      act::seq(act::moveBy(0.3f * float(n), {0, float(cellStep * n)}), act::callFunc([this] { gameFinish(); })));
  schedule(&RescueMe::rowBreaker, kRowBreakerTick);
}

void RescueMe::rowBreaker(float) {
  isBoardMoving = false;
  burstAtNeedles(rules.burstRowsWithinReach([this](int tag) { return withinNeedles(tag); }));
  playEffect(Manager::getBubbleSoundEffectFile());
  // The rules lower topRow as rows burst; at 0 the tick takes itself off the schedule.
  if (rules.topRow == 0 && isGameOver) unschedule(&RescueMe::rowBreaker);
}

void RescueMe::gameFinish() {
  setTouchEnabled(false);
  if (eng::audio().isBackgroundMusicPlaying()) eng::audio().stopBackgroundMusic();
  schedule(&RescueMe::resultHandOver, 0.5f);
}

void RescueMe::resultHandOver(float) {
  // A scheduled call repeats, so it is removed first; otherwise the result would be asked for
  // again every half second during the one second transition.
  unschedule(&RescueMe::resultHandOver);
  goToScene("rescuemeresult", 1.0f, PlayedGame{double(Manager::playingScore), Manager::playingLevel});
}

// ---- the level clear and the next level ----

void RescueMe::levelClear() {
  // The rules empty the board at once, while the pictures burst one by one within about half a
  // second. The style travels by value since each burst runs after this loop and its list are
  // gone.
  for (const auto& [tag, style] : rules.clearLevel()) {
    const int shown = style;
    bubbleAt(tag)->runAction(act::seq(act::delay(randomUnit() * 0.5f), act::callFuncN([this, shown](eng::Node* n) {
                                        levelClearBurst(static_cast<Sprite*>(n), shown);
                                      })));
  }
  playEffect("sounds/rescue_me/bubbles_04.mp3");
  updateTotalScore(0);  // the bursts below show their points but add none
  // Raised before nextLevel runs, because the entrance writes this number on the level label. The
  // steps below share one clock: banner at 1.5 seconds, background faded out at 3.9 and swapped,
  // new board at 4.75.
  Manager::playingLevel += 1;
  levelUpSprite->runAction(act::seq(act::delay(1.5f), act::callFunc([this] { levelUpBanner(); })));
  bgSprite->runAction(act::seq(act::delay(3.25f), act::fadeOut(0.65f), act::callFunc([this] { changeBackground(); }),
                               act::fadeIn(1.0f)));
  board->runAction(act::seq(act::delay(4.75f), act::callFunc([this] { nextLevel(); })));
}

void RescueMe::levelClearBurst(Sprite* bubble, int style) {
  shrinkAway(bubble);
  showScore(worldPositionOf(bubble), Manager::getScoreByBubbleStyle(style));
  breakingBubbleEffect(bubble, style, true);
}

void RescueMe::levelUpBanner() {
  playEffect("sounds/rescue_me/level_up.mp3");
  levelUpSprite->setScale(0.85f);
  levelUpSprite->setOpacity(0);
  levelUpSprite->runAction(rescueBannerShow());
}

void RescueMe::changeBackground() {
  bgSprite->setTexture(Manager::getBgFileName());
  // The swap falls between the fade out and the fade in, so the new picture must start unseen or
  // it would flash up.
  bgSprite->setOpacity(0);
  Manager::playingLevelCounter += 1;
  const int won = Manager::playingLevelCounter;
  // The counter has just been raised, so an advert is due at 2, 6, 12, 18 and so on; the network
  // is asked about only then.
  if ((won == 2 || won % 6 == 0) && HostBridge::isNetworkAvailable()) HostBridge::showAd();
}

void RescueMe::nextLevel() {
  initGameObjForOneBG(board);
  moveAllUpAtInit();
}

// ---- the flying bird ----

void RescueMe::flyingBirdTimer(float) {
  const float W = screenSize.width, H = screenSize.height;
  const float b = flyingBird->getContentSize().width;
  const bool mirrored = randomUnit() < 0.5f;
  const float scale = 0.35f + 0.3f * randomUnit();
  // A negative x scale turns the picture round for a flight from right to left; the size starts
  // between 0.35 and 0.65.
  flyingBird->setScale(mirrored ? -scale : scale, scale);
  const Vec2 left{-0.075f * W, 0.65f * H + 0.25f * H * randomUnit()};
  const Vec2 right{1.1f * W, left.y + b * randomUnit()};
  eng::BezierConfig path;
  Vec2 start;
  if (!mirrored) {
    start = left;
    // In both directions the first control point lies below the start and the second above the
    // end, so the bird dips and then climbs.
    path.controlPoint_1 = {left.x + 4.7f * b + 3 * b * randomUnit(), left.y - 1.7f * b - b * randomUnit()};
    path.controlPoint_2 = {right.x - 3.5f * b - 3 * b * randomUnit(), right.y + b + b * randomUnit()};
    path.endPosition = right;
  } else {
    start = right;
    path.controlPoint_1 = {right.x - 4.5f * b - 3 * b * randomUnit(), right.y - 1.7f * b - b * randomUnit()};
    path.controlPoint_2 = {left.x + 4.5f * b + 3 * b * randomUnit(), left.y + 1.7f * b + b * randomUnit()};
    path.endPosition = left;
  }
  flyingBird->setPosition(start);
  // The flight ends before the next call, 6.5 seconds after this one. The shrinking runs beside it
  // and keeps the sign of the x scale; otherwise a mirrored bird would narrow to nothing and flip
  // in mid-air.
  flyingBird->runAction(act::bezierTo(4.75f, path));
  flyingBird->runAction(act::scaleTo(4.75f, mirrored ? -0.2f : 0.2f, 0.2f));
}
