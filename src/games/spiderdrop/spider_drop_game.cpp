/*
 * Describes SpiderDrop to the rest of the program in a single record: how to create its scenes,
 * the keys and limit its scores are kept by, its rules card with the looping move, and its result
 * buttons. The record holds the addresses of the scene functions, so describing the game creates
 * no scene.
 */
#include "games/spiderdrop/spider_drop_game.h"

#include "engine/translation.h"
#include "games/spiderdrop/spider_drop.h"
#include "games/spiderdrop/spider_drop_result.h"
#include "records/record_keys.h"

namespace {

using eng::trNoop;
using Step = RulesMoveStep;

// SpiderDrop's points are a float, and a spider brings at most 50: from 2^30 on that rounds away.
constexpr double kHighestBest = 1073741824.0;

// A tap beside the face slides it out of the way of the spider coming down.
RulesMove move() {
  // Each actor's steps add up to the loop's 2.4 s, or the three would drift apart. The finger
  // comes down at 0.1 + 0.1 + 0.25 = 0.45 s, just when the pet starts to slide. The pet stands
  // aside from 0.75 to 2.1 s, while the spider lands at 1.6 s and has faded by 1.8 s. The Place
  // steps take no time and move an actor back to its start while it is faded out.
  return {2.4f,
          {
              {"games/touch_me/tibos.png",
               0.5f,
               0.3f,
               0.42f,
               false,
               false,
               {{Step::Wait, 0.45f},
                {Step::MoveTo, 0.3f, 0.76f, 0.3f},
                {Step::Wait, 1.35f},
                {Step::MoveTo, 0.3f, 0.5f, 0.3f}}},
              {"games/spider_drop/spider.png",
               0.5f,
               0.8f,
               0.3f,
               false,
               false,
               {{Step::Wait, 0.2f},
                {Step::MoveTo, 1.4f, 0.5f, 0.42f},
                {Step::FadeOut, 0.2f},
                {Step::Wait, 0.4f},
                {Step::Place, 0, 0.5f, 0.8f},
                {Step::FadeIn, 0.2f}}},
              {kRulesFinger,
               0.9f,
               0.5f,
               0.4f,
               true,
               true,
               {{Step::Wait, 0.1f},
                {Step::FadeIn, 0.1f},
                {Step::MoveTo, 0.25f, 0.9f, 0.3f},
                {Step::Wait, 0.15f},
                {Step::FadeOut, 0.15f},
                {Step::Place, 0, 0.9f, 0.5f},
                {Step::Wait, 1.65f}}},
          }};
}

}  // namespace

const MiniGame& spiderDropGame() {
  // Built on the first call and shared by later ones. The values are matched to fields by
  // position: the null after the total's key means no levels, and the null after the all-time key
  // leaves out the most-in-one-game record, so no count function is needed.
  static const MiniGame game{
      "spiderdrop",
      "SpiderDrop",
      "spider_drop",
      &SpiderDrop::createScene,
      &SpiderDropResult::createScene,
      1.15f,
      1.35f,
      {"SpiderDrop_PlayingCounter", "SpiderDrop_BestResult_GotPoint", "SpiderDrop_totalGotPoint", nullptr, kHighestBest,
       recordkeys::kSpiderDropAllTime, nullptr},
      {"HowToPlay_SpiderDrop",
       "games/spider_drop/spider_drop_me_icon.png",
       {trNoop("Tap left or right to dodge."), trNoop("The third spider hit ends it."),
        trNoop("Near misses score the most.")},
       trNoop("Left/Right or A/D: slide   P or Esc: pause"),
       trNoop("D-pad or stick: slide   {pause} or {back}: pause")},
      move(),
      {kHomeButton, kNoButton, kReplayButton, 2, false, kResultClick, kResultSparkle, ReplayAd::SecondAndEverySixthGame,
       true, true},
  };
  return game;
}
