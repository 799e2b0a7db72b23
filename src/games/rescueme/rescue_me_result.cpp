// The RescueMe result's own: how it counts a game (this run's best), its faded sky, the pulsing
// texts, the flying angels and the share.
#include "games/rescueme/rescue_me_result.h"

#include "app/game_manager.h"
#include "app/host_bridge.h"
#include "app/picture_notice.h"
#include "app/random_unit.h"
#include "app/text_outline.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/translation.h"
#include "games/rescueme/rescue_me_flower.h"
#include "games/rescueme/rescue_me_keeper.h"
#include "games/rescueme/rescue_me_manager.h"
#include "games/rescueme/rescue_me_texts.h"

using eng::Sprite;
using eng::Vec2;
using Manager = RescueMeManager;
namespace act = eng::act;

namespace {
// "Score %d" in the form the language shown gives that many points.
std::string scoreFormat(int score) { return eng::trn("Score %d", "Score %d", score > 0 ? (unsigned long)score : 0); }

// Grows from nothing after `delay`: to 1.25, 0.85, 1.25 and settles at 1.
eng::ActionPtr pulse(float delay) {
  // The movement takes 3 * 0.35 + 0.25 = 1.3 s after the delay. The node must already be at scale
  // 0, or it would be visible during the wait.
  return act::seq(act::delay(delay), act::scaleTo(0.35f, 1.25f), act::scaleTo(0.35f, 0.85f), act::scaleTo(0.35f, 1.25f),
                  act::scaleTo(0.25f, 1.0f));
}

}  // namespace

ResultOutcome RescueMeResult::keep(const ScoreBook& scores, const PlayedGame& played) {
  const int score = int(played.points);
  // The statics go in by reference and are updated by this call, so everything read from Manager
  // below is the state after this game.
  keepRescueResult(
      eng::settings(), scores, played.level, score,
      {Manager::playingCounter, Manager::bestResult_Level, Manager::bestResult_Score, Manager::isFailedGame});
  const bool newBest = !Manager::isFailedGame;
  // The old best is shown from the second game on, and only when this game did not beat it. After
  // a first game ended on level 1 neither text appears: newBest is false and the counter is 1.
  return {double(score),
          played.level,
          double(Manager::bestResult_Score),
          Manager::bestResult_Level,
          newBest,
          !newBest && Manager::playingCounter >= 2,
          Manager::playingCounter};
}

void RescueMeResult::showPictures() {
  addFadedPicture(Manager::getBgFileName());
  addTitle(1);
}

// The number z serves as both draw order and tag. The label is returned so that the caller can
// place it, or the next line, by its measured height.
eng::Label* RescueMeResult::addPulsingText(const std::string& text, float size, Vec2 at, int z, float delay,
                                           bool green) {
  auto* label = eng::Label::createWithTTF(text, kRescueFont, size * scaleFactor);
  if (green) label->setTextColor(kRescueGreen);
  outlineText(label, scaleFactor);  // over the faded sky, the hills and the angels' stars
  label->setPosition(at);
  label->setScale(0);
  addChild(label, z, z);
  label->runAction(pulse(delay));
  return label;
}

// The delays 0.5, 0.85, 1.2, 1.55 and 1.9 s are 0.35 s apart, the length of a pulse's first
// growth, so each line starts as the one before reaches its first peak.
void RescueMeResult::showResult() {
  const float W = screenSize.width, H = screenSize.height;
  auto* banner = Sprite::create("games/rescue_me/msg/game_over.png");
  const float bannerHeight = banner->getContentSize().height;
  banner->setPosition(W / 2, H / 2 + 2 * bannerHeight);
  banner->setScale(0);
  addChild(banner, 3, 3);
  banner->runAction(pulse(0.5f));

  const int playedScore = int(outcome.points), best = int(outcome.best);
  auto* level = addPulsingText(rescueText(eng::tr("Level %d").c_str(), outcome.level), 32,
                               {W / 2, H / 2 + 0.35f * bannerHeight}, 6, 0.85f, false);
  const float levelY = level->getPositionY();
  // The height of 0 is provisional: the label's own height is needed to place it below the level,
  // and that is known only once it exists. At scale 0 it is not seen there.
  auto* score = addPulsingText(rescueText(scoreFormat(playedScore).c_str(), playedScore), 24, {W / 2, 0}, 7, 1.2f,
                               false);
  score->setPositionY(levelY - 1.25f * score->getContentSize().height);
  const float scoreY = score->getPositionY(), scoreHeight = score->getContentSize().height;

  // Both branches use z 8 for their first text, which works because only one of them runs.
  if (outcome.isNewBest) {
    addPulsingText(eng::tr("New Best"), 32, {W / 2, scoreY - 1.75f * scoreHeight}, 8, 1.55f, true);
  } else if (outcome.showsBest) {
    auto* bestLevel = addPulsingText(rescueText(eng::tr("Best Level %d").c_str(), outcome.bestLevel), 18,
                                     {W / 2, scoreY - 3.0f * scoreHeight}, 8, 1.55f, true);
    auto* bestScore = addPulsingText(rescueText(scoreFormat(best).c_str(), best), 14, {W / 2, 0}, 9, 1.9f, true);
    bestScore->setPositionY(bestLevel->getPositionY() - 1.25f * bestScore->getContentSize().height);
  }
  addSomeAngels();
  // Music that is still playing is left to go on instead of being started over.
  if (GameManager::backgroundMusicOn && !eng::audio().isBackgroundMusicPlaying())
    eng::audio().playBackgroundMusic("sounds/rescue_me/game_over.mp3", false);
}

void RescueMeResult::addSomeAngels() {
  const float W = screenSize.width, H = screenSize.height;
  playEffect("sounds/rescue_me/bird-singing-woods-01.mp3");
  // Each angel starts up to three of its heights above the top edge and ends one height below the
  // bottom edge, so it enters and leaves out of sight.
  for (int n = 0; n < 3; ++n) {
    auto* angel = Sprite::create("games/rescue_me/broken_bubbles/tibos1.png");
    angel->setScale(0.65f);
    addChild(angel, 11);
    const float w = angel->getContentSize().width, h = angel->getContentSize().height;
    // Braced values are evaluated from left to right, so the random draws keep a fixed order, x
    // before y.
    const Vec2 start{W * randomUnit(), H + 3 * h * randomUnit()};
    const Vec2 end{W * randomUnit(), -h};
    angel->setPosition(start);
    eng::BezierConfig path;
    path.endPosition = end;
    // An angel starting on the right first bends left and comes to its end from the right; one
    // starting on the left does the reverse. With w = 100, the first control point of a right-hand
    // start lies 450 to 750 to the left of it.
    if (start.x > W / 2 - w / 2) {
      path.controlPoint_1 = {start.x - 4.5f * w - 3 * w * randomUnit(), start.y - 3.7f * w - 3 * w * randomUnit()};
      path.controlPoint_2 = {end.x + 4.5f * w + 3 * w * randomUnit(), end.y + 3.7f * w + 3 * w * randomUnit()};
    } else {
      path.controlPoint_1 = {start.x + 4.7f * w + 3 * w * randomUnit(), start.y - 3.7f * w - 3 * w * randomUnit()};
      path.controlPoint_2 = {end.x - 3.5f * w - 3 * w * randomUnit(), end.y + 3 * w + 3 * w * randomUnit()};
    }
    // Flight, wing beat and shrinking run at the same time. The scaling lasts the same 4.75 s as
    // the flight because its callback removes the angel, which also ends the endless flapping; a
    // shorter time would take the angel away in mid-air.
    angel->runAction(act::bezierTo(4.75f, path));
    angel->runAction(act::repeatForever(act::animate(rescueFlyingAngelFlaps())));
    angel->runAction(act::seq(act::scaleTo(4.75f, 0.55f), act::callFuncN([](eng::Node* node) {
                                node->removeAllChildren();
                                node->removeFromParent();
                              })));
    angelStarEffect(angel);
  }
}

// The sparkle is a child of the angel, so it follows the flight and goes when the angel is
// removed. The lifetimes set here replace the preset's.
void RescueMeResult::angelStarEffect(Sprite* angel) {
  eng::ParticleConfig stars = rescueStarSparkle(scaleFactor, 25);
  stars.life = 2.0f;
  stars.lifeVar = 0.75f;
  auto* sparkle = eng::ParticleSystem::create(stars);
  const float w = angel->getContentSize().width;
  sparkle->setPosition(w / 2, w / 2);
  angel->addChild(sparkle, 10);
}

// ---- sharing ----

void RescueMeResult::share() {
  playEffect(game->resultMenu.homeSound);  // the bubble every button of this result plays
  capture();
}

void RescueMeResult::capture() {
  // The picture is saved after the next frame; the scene may have gone by then.
  std::weak_ptr<eng::Node> self = shared_from_this();
  // The callback holds a weak pointer, so a waiting capture does not keep the scene alive; if the
  // scene has gone, lock() yields null and the result is dropped.
  eng::director().captureScreen(kCaptureFile, [self](bool ok, const std::string& path) {
    if (auto alive = self.lock()) static_cast<RescueMeResult*>(alive.get())->captured(ok, path);
  });
}

void RescueMeResult::captured(bool ok, const std::string& path) {
  // A capture that failed and a file that cannot be loaded as a picture end the same way: the
  // player is told and nothing is passed on for sharing.
  std::unique_ptr<eng::Texture> picture = ok ? eng::Texture::fromImageFile(path) : nullptr;
  if (!ok || !picture) {
    eng::logLine(eng::LogLevel::Warn, "Capture screen failed.");
    tellCaptureFailed(path);
    return;
  }
  auto* flash = Sprite::createWithTexture(picture.get());
  // The sprite was made from a raw pointer, so the scene keeps the texture in shots. Moving the
  // unique_ptr leaves the texture at its address.
  shots.push_back(std::move(picture));
  flash->setPosition(screenCenter);
  addChild(flash, 111, 111);
  // The picture swells, rests and shrinks to nothing within 0.1 + 0.1 + 0.25 = 0.45 s.
  flash->runAction(act::seq(act::scaleTo(0.1f, 1.15f), act::delay(0.1f), act::scaleTo(0.25f, 0.0f)));
  // The host gets the path of the saved file, not the texture, and does not wait for the flash to
  // end.
  HostBridge::setScrShotPathToJava(path);
}
