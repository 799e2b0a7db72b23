// Taps in TouchMe: the speed steps and their relaxation, a Tibos earning $100, a second tap on a
// Tibos already hit, a popup, the money label's formats, and the objects that end the game.
#include <cmath>

#include "touchme_world.h"

namespace {

bool isPainSound(const std::string& path) {
  return path == "sounds/pain_ow.mp3" || path == "sounds/pain_ow2.mp3" || path == "sounds/pain_ow3.mp3";
}

eng::Sprite* popupOf(eng::Sprite* panel) {
  for (const auto& c : panel->getChildren())
    if (c->getTag() == -100) return static_cast<eng::Sprite*>(c.get());
  return nullptr;
}

}  // namespace

TEST(TouchMeTaps, QuickTapsStepTheSpeedThroughTheTableUntilItStopsGrowing) {
  TouchMeWorld w;
  TouchMe* game = w.start();
  const float k = game->scaleFactor;
  const float steps[] = {-4.6f, -5.7f, -6.8f, -7.75f, -8.7f, -9.5f, -10.3f, -11.1f, -11.1f, -11.1f};
  for (float expected : steps) {
    w.tapAt(w.emptySpace());  // no frame passes: the relaxing timer cannot run in between
    EXPECT_NEAR(game->rules.speed, expected * k, 1e-3f);
  }
  EXPECT_FALSE(game->isGameOver);
  EXPECT_EQ(game->rules.money, 0);
}

TEST(TouchMeTaps, WithoutTapsTheSpeedRelaxesByOneStepEveryQuarterSecondToBetweenMinus475And375) {
  struct Case {
    float from, after;  // in scale factors per frame, one timer call apart
  } cases[] = {{-11.1f, -10.1f}, {-5.7f, -4.7f}, {-4.76f, -3.76f}, {-4.75f, -4.75f}, {-4.6f, -4.6f}, {-3.5f, -3.5f}};
  TouchMeWorld w;
  TouchMe* game = w.start();
  const float k = game->scaleFactor;
  for (const Case& c : cases) {
    game->rules.speed = c.from * k;
    game->scrollTimer(0.25f);
    EXPECT_NEAR(game->rules.speed, c.after * k, 1e-3f) << c.from;
  }
  // From the fastest, the real timer settles the speed inside the range and keeps it there.
  game->rules.speed = -11.1f * k;
  for (int i = 0; i < 9; ++i) game->scrollTimer(0.25f);
  EXPECT_GE(game->rules.speed, -4.75f * k);
  EXPECT_LE(game->rules.speed, -3.75f * k);
}

TEST(TouchMeTaps, TheScrollTimerRelaxesTheSpeedOnItsOwnEveryQuarterSecond) {
  TouchMeWorld w;
  TouchMe* game = w.start();
  const float k = game->scaleFactor;
  for (int i = 0; i < 8; ++i) w.tapAt(w.emptySpace());
  ASSERT_NEAR(game->rules.speed, -11.1f * k, 1e-3f);
  w.world.advance(0.24);  // the first call comes 0.25 s after the start (one frame already passed)
  EXPECT_NEAR(game->rules.speed, -10.1f * k, 1e-3f);
  w.world.advance(0.25);
  EXPECT_NEAR(game->rules.speed, -9.1f * k, 1e-3f);
}

TEST(TouchMeTaps, ATibosTapEarnsAHundredWithAPopupAndShrinksAway) {
  TouchMeWorld w;
  TouchMe* game = w.start();
  eng::Sprite* tibos = w.onScreen(100, 0.5f);
  ASSERT_NE(tibos, nullptr);
  eng::Sprite* panel = static_cast<eng::Sprite*>(tibos->getParent());
  const eng::Vec2 at = tibos->getPosition();
  w.tapOn(tibos);

  EXPECT_EQ(game->rules.money, 100);
  EXPECT_EQ(game->moneyLabel->getString(), "$100");
  EXPECT_TRUE(w.isTapped(tibos));
  EXPECT_NEAR(game->rules.speed, -4.6f * game->scaleFactor, 1e-3f);  // a Tibos tap is faster too
  ASSERT_EQ(w.effects().size(), 1u);
  EXPECT_TRUE(isPainSound(w.effects()[0])) << w.effects()[0];

  eng::Sprite* popup = popupOf(panel);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getFile(), "games/touch_me/100.png");
  EXPECT_EQ(popup->getPosition(), at);
  EXPECT_EQ(popup->getLocalZOrder(), 1);
  EXPECT_EQ(popup->getOpacity(), 0);

  w.world.advance(0.075);
  EXPECT_NEAR(tibos->getScale(), 1.35f, 0.02f);
  EXPECT_GT(popup->getOpacity(), 100);
  w.world.advance(0.21);
  EXPECT_EQ(tibos->getScale(), 0);
  EXPECT_EQ(tibos->getNumberOfRunningActions(), 0u);  // the wobble stopped at the tap
  w.world.advance(0.35);
  EXPECT_EQ(popup->getOpacity(), 255);
  w.world.advance(0.5);
  EXPECT_EQ(popup->getOpacity(), 0);  // it stays on the panel, invisible
  EXPECT_EQ(popup->getParent(), panel);
}

TEST(TouchMeTaps, ASecondTapOnAShrinkingTibosScoresNothingAndDoesNotStopTheShrink) {
  TouchMeWorld w;
  TouchMe* game = w.start();
  eng::Sprite* tibos = w.onScreen(100, 0.5f);
  ASSERT_NE(tibos, nullptr);
  w.tapOn(tibos);
  for (int again = 0; again < 5; ++again) {
    w.frames(2);
    ASSERT_GT(tibos->getScale(), 0.25f);  // still large enough to take taps, as the old fault needed
    w.tapOn(tibos);
  }
  EXPECT_EQ(game->rules.money, 100);
  EXPECT_EQ(game->moneyLabel->getString(), "$100");
  EXPECT_EQ(w.effects().size(), 1u);
  EXPECT_FALSE(game->isGameOver);
  // Each extra tap counted as a tap on empty space: six speed steps in all.
  EXPECT_NEAR(game->rules.speed, -9.5f * game->scaleFactor, 1e-3f);
  w.world.advance(0.3);
  EXPECT_EQ(tibos->getScale(), 0);
  EXPECT_TRUE(w.isTapped(tibos));
  int popups = 0;
  for (eng::Sprite* o : w.objects()) popups += o->getTag() == -100;
  EXPECT_EQ(popups, 1);
}

TEST(TouchMeTaps, ATapOnThePopupDoesNothingToItOrTheMoney) {
  TouchMeWorld w;
  TouchMe* game = w.start();
  eng::Sprite* tibos = w.onScreen(100, 0.5f);
  ASSERT_NE(tibos, nullptr);
  eng::Sprite* panel = static_cast<eng::Sprite*>(tibos->getParent());
  w.tapOn(tibos);
  w.world.advance(0.3);  // the Tibos has shrunk away; the popup shows
  eng::Sprite* popup = popupOf(panel);
  ASSERT_NE(popup, nullptr);
  const size_t actions = popup->getNumberOfRunningActions();
  w.tapOn(popup);
  EXPECT_EQ(game->rules.money, 100);
  EXPECT_FALSE(game->isGameOver);
  EXPECT_EQ(popup->getNumberOfRunningActions(), actions);  // it keeps fading as before
  w.world.advance(0.9);
  EXPECT_EQ(popup->getOpacity(), 0);
}

TEST(TouchMeTaps, TheMoneyLabelReadsInDollarsBelowAMillionAndInMillionsFromThen) {
  struct Case {
    float before;
    const char* after;
  } cases[] = {{0, "$100"}, {900, "$1000"}, {999800, "$999900"}, {999900, "$1.00 M"}, {1234400, "$1.23 M"}};
  for (const Case& c : cases) {
    TouchMeWorld w;
    TouchMe* game = w.start();
    EXPECT_EQ(game->moneyLabel->getString(), "$0.00 M");
    game->rules.money = c.before;
    eng::Sprite* tibos = w.onScreen(100, 0.5f);
    ASSERT_NE(tibos, nullptr);
    w.tapOn(tibos);
    EXPECT_EQ(game->moneyLabel->getString(), c.after) << c.before;
  }
}

TEST(TouchMeTaps, ATelevisionALaptopOrAVaseEndsTheGameAndBlinks) {
  for (int tag : {TouchMeManager::TV_Tag, TouchMeManager::Laptop_Tag, TouchMeManager::FlowerVase_Tag}) {
    // The first seed whose start shows an object of that kind.
    for (long seed = 1; seed < 200; ++seed) {
      TouchMeWorld w({480, 800}, seed);
      TouchMe* game = w.start();
      eng::Sprite* object = w.onScreen(tag, 0.5f);
      if (!object) continue;
      w.tapOn(object);
      EXPECT_TRUE(game->isGameOver) << tag;
      EXPECT_EQ(game->rules.money, 0);
      EXPECT_EQ(w.effects(), std::vector<std::string>{"sounds/failure.mp3"});
      EXPECT_EQ(w.count(eng::AudioRequest::MusicStop), 1);
      w.world.advance(0.15);
      EXPECT_EQ(object->getOpacity(), 0);  // blinking: faded out
      w.world.advance(0.15);
      EXPECT_EQ(object->getOpacity(), 255);
      EXPECT_EQ(object->getNumberOfRunningActions(), 1u);  // the blink alone: the wobble stopped
      break;
    }
  }
}
