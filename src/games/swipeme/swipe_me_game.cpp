/*
 * Describes SwipeMe as data: one constant MiniGame record joins its names, the factories of its
 * game and result scenes, its stored counters, its how-to-play text and its result buttons. The
 * demonstration move inside it is built by a helper as timed tracks for two faces and a finger.
 * Callers get a reference to the same record on every call.
 */
#include "games/swipeme/swipe_me_game.h"

#include <climits>

#include "engine/translation.h"
#include "games/swipeme/swipe_me.h"
#include "games/swipeme/swipe_me_result.h"
#include "records/record_keeping.h"
#include "records/record_keys.h"

namespace {

using eng::trNoop;
using Step = RulesMoveStep;

constexpr const char* kFace = "games/rules/swipe_me_red.png";  // with its eyes, as on the board

// A swipe to the left pushes the right face onto the left one of its colour, and it bursts there.
RulesMove move() {
  // Each track's seconds add up to the leading 2.4, so a changed time needs a balancing change in
  // the same track. The pushed face waits 0.4, slides 0.35 and swells 0.1, so it bursts at 0.85,
  // just as the still face ends its first wait and swells. The zero-length steps restore place and
  // size for the end.
  return {2.4f,
          {
              {kFace,
               0.25f,
               0.55f,
               0.4f,
               false,
               false,
               {{Step::Wait, 0.85f}, {Step::ScaleTo, 0.1f, 1.15f}, {Step::ScaleTo, 0.15f, 1}, {Step::Wait, 1.3f}}},
              {kFace,
               0.75f,
               0.55f,
               0.4f,
               false,
               false,
               {{Step::Wait, 0.4f},
                {Step::MoveTo, 0.35f, 0.25f, 0.55f},
                {Step::ScaleTo, 0.1f, 1.25f},
                {Step::Burst, 0.2f, 1.5f},
                {Step::Wait, 0.8f},
                {Step::Place, 0, 0.75f, 0.55f},
                {Step::ScaleTo, 0, 1},
                {Step::FadeIn, 0.25f},
                {Step::Wait, 0.3f}}},
              {kRulesFinger,
               0.85f,
               0.3f,
               0.4f,
               true,
               true,
               {{Step::FadeIn, 0.15f},
                {Step::MoveTo, 0.5f, 0.2f, 0.3f},
                {Step::FadeOut, 0.15f},
                {Step::Wait, 1.6f},
                {Step::Place, 0, 0.85f, 0.3f}}},
          }};
}

}  // namespace

const MiniGame& swipeMeGame() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const MiniGame game{
      "swipeme",
      "SwipeMe",
      "swipe_me",
      &SwipeMe::createScene,
      &SwipeMeResult::createScene,
      -1.15f,
      2.7f,
      // SwipeMe counts in ints.
      {"SwipeMe_PlayingCounter", "SwipeMe_BestResult_GotPoint", "SwipeMe_totalGotPoint", nullptr, INT_MAX,
       recordkeys::kSwipeMeAllTime, recordkeys::kSwipeMeMostBursts, &records::takeSwipeMeBursts},
      {"HowToPlay_SwipeMe",
       "games/swipe_me/swipe_me_icon.png",
       {trNoop("Swipe to slide all the faces."), trNoop("Same colours meet, burst, score."),
        trNoop("It ends when nothing can move.")},
       trNoop("Arrows or W/A/S/D: swipe   P or Esc: pause"),
       trNoop("D-pad or stick: swipe   {pause} or {back}: pause")},
      move(),
      {kHomeButton, kNoButton, kReplayButton, 2, false, kResultClick, kResultSparkle, ReplayAd::Always, false, false},
  };
  return game;
}
