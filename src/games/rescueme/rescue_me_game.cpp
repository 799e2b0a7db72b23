/*
 * Builds the one constant row that describes RescueMe: its scene factories, settings keys, rules
 * card and result buttons. The row is a local static, so move() runs once, on the first call, and
 * later calls hand out the same object. move() describes the card's demonstration as five
 * pictures, each with its own step list, and these lists line up in time only through their waits.
 */
#include "games/rescueme/rescue_me_game.h"

#include "engine/translation.h"
#include "games/rescueme/rescue_me.h"
#include "games/rescueme/rescue_me_result.h"

namespace {

using eng::trNoop;
using Step = RulesMoveStep;

constexpr const char* kBlue = "games/rescue_me/bird_bubbles/blue_bubble.png";
constexpr const char* kBubble = "sounds/rescue_me/bubble_01_button.mp3";  // every button of its result

// A blue bubble dragged onto the bird next to it swaps the two, and the three blue bubbles now
// in a line burst.
RulesMove move() {
  // The times add up to 0.8 + 0.25 + 0.9 + 0 + 0.2 + 0.25 = 2.4 s. The first wait is 0.8 s because
  // the dragged bubble needs 0.25 + 0.35 + 0.2 s before its own burst, and all three must burst
  // together.
  const std::vector<Step> lineOfThree = {{Step::Wait, 0.8f},    {Step::Burst, 0.25f, 1.3f}, {Step::Wait, 0.9f},
                                         {Step::ScaleTo, 0, 1}, {Step::FadeIn, 0.2f},       {Step::Wait, 0.25f}};
  // The steps of each picture add up to this 2.4 s, so a time changed in one list has to be made
  // up in the same list. Bird and blue bubble trade places from 0.25 to 0.6 s with the finger
  // moving alongside, and at 1.95 s, while the blue ones are burst, both are put back where they
  // began.
  return {2.4f,
          {
              {kBlue, 0.65f, 0.8f, 0.3f, false, false, lineOfThree},
              {kBlue, 0.65f, 0.2f, 0.3f, false, false, lineOfThree},
              {"games/rescue_me/bird_bubbles/bird01_bubble.png",
               0.65f,
               0.5f,
               0.3f,
               false,
               false,
               {{Step::Wait, 0.25f},
                {Step::MoveTo, 0.35f, 0.35f, 0.5f},
                {Step::Wait, 1.35f},
                {Step::Place, 0, 0.65f, 0.5f},
                {Step::Wait, 0.45f}}},
              {kBlue,
               0.35f,
               0.5f,
               0.3f,
               false,
               false,
               {{Step::Wait, 0.25f},
                {Step::MoveTo, 0.35f, 0.65f, 0.5f},
                {Step::Wait, 0.2f},
                {Step::Burst, 0.25f, 1.3f},
                {Step::Wait, 0.9f},
                {Step::Place, 0, 0.35f, 0.5f},
                {Step::ScaleTo, 0, 1},
                {Step::FadeIn, 0.2f},
                {Step::Wait, 0.25f}}},
              {kRulesFinger,
               0.35f,
               0.5f,
               0.4f,
               true,
               true,
               {{Step::FadeIn, 0.15f},
                {Step::Wait, 0.1f},
                {Step::MoveTo, 0.35f, 0.65f, 0.5f},
                {Step::FadeOut, 0.15f},
                {Step::Wait, 1.3f},
                {Step::Place, 0, 0.35f, 0.5f},
                {Step::Wait, 0.35f}}},
          }};
}

}  // namespace

const MiniGame& rescueMeGame() {
  // RescueMe's stored best is never read back: no highest best, and its records keep levels.
  static const MiniGame game{
      "rescueme",
      "RescueMe",
      "rescue_me",
      &RescueMe::createScene,
      &RescueMeResult::createScene,
      -1.15f,
      1.35f,
      {"RescueMe_PlayingCounter", "RescueMe_BestResult_Score", nullptr, "RescueMe_BestResult_Level", 0, nullptr,
       nullptr},
      {"HowToPlay_RescueMe",
       "games/rescue_me/rescue_me_icon.png",
       {trNoop("Drag a bubble onto its neighbour."), trNoop("Three alike burst and free angels."),
        trNoop("An angel at the needles ends it.")},
       trNoop("Arrows: aim   Space+arrow: swap   P: pause"),
       trNoop("D-pad: aim   {press}+D-pad: swap   {pause}: pause")},
      move(),
      {{"games/rescue_me/buttons/btn_home.png", "games/rescue_me/buttons/btn_home_tap.png", 0, 0.65f, 0.65f},
       {"games/rescue_me/buttons/btn_share.png", "games/rescue_me/buttons/btn_share_tap.png", 1, -0.65f, 0.65f},
       {"games/rescue_me/buttons/btn_replay.png", "games/rescue_me/buttons/btn_replay_tap.png", 0.5f, 0, 0.75f},
       2,
       true,
       kBubble,
       kBubble,
       ReplayAd::WhenOnline,
       true,
       true},
  };
  return game;
}
