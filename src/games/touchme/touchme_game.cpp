#include "games/touchme/touchme_game.h"

#include "app/sound_choice.h"
#include "engine/translation.h"
#include "games/touchme/touchme.h"
#include "games/touchme/touchme_manager.h"
#include "games/touchme/touchme_result.h"
#include "records/record_keys.h"

namespace {

using eng::trNoop;
using Step = RulesMoveStep;

// TouchMe tests sound and music flags of its own; they follow the player's choice.
[[maybe_unused]] const bool kOwnSoundFollows = followSoundChoice(&TouchMeManager::soundOn,
                                                                 &TouchMeManager::backgroundMusicOn);

// TouchMe's money is a float that grows by $100 a tap: from 2^31 on a $100 step rounds away, so
// no game ends above $2,147,483,648.
constexpr double kHighestBest = 2147483648.0;

// The finger comes down on the Tibos, which pops with its $100 as in the game; a television and
// a vase, which must not be tapped, stand by.
RulesMove move() {
  return {
      2.4f,
      {
          {"games/touch_me/tv_2.png", 0.17f, 0.45f, 0.36f, false, false, {{Step::Wait, 2.4f}}},
          {"games/touch_me/flower_vase_1.png", 0.84f, 0.45f, 0.42f, false, false, {{Step::Wait, 2.4f}}},
          {"games/touch_me/tibos.png",
           0.5f,
           0.45f,
           0.55f,
           false,
           false,
           {{Step::Wait, 0.7f},
            {Step::ScaleTo, 0.075f, 1.35f},
            {Step::Wait, 0.05f},
            {Step::ScaleTo, 0.15f, 0},
            {Step::Wait, 0.9f},
            {Step::ScaleTo, 0.2f, 1},
            {Step::Wait, 0.325f}}},
          {"games/touch_me/100.png",
           0.5f,
           0.62f,
           0.25f,
           true,
           false,
           {{Step::Wait, 0.7f}, {Step::FadeIn, 0.15f}, {Step::Wait, 0.5f}, {Step::FadeOut, 0.45f}, {Step::Wait, 0.6f}}},
          {kRulesFinger,
           0.62f,
           0.6f,
           0.4f,
           true,
           true,
           {{Step::Wait, 0.25f},
            {Step::FadeIn, 0.15f},
            {Step::MoveTo, 0.3f, 0.54f, 0.42f},
            {Step::Wait, 0.3f},
            {Step::FadeOut, 0.2f},
            {Step::Place, 0, 0.62f, 0.6f},
            {Step::Wait, 1.2f}}},
      }};
}

}  // namespace

const MiniGame& touchMeGame() {
  static const MiniGame game{
      "touchme",
      "TouchMe",
      "touch_me",
      &TouchMe::createScene,
      &TouchMeResult::createScene,
      0.0f,
      1.35f,
      {"TouchMe_PlayingCounter", "TouchMe_BestResult_GotPoint", "TouchMe_totalGotMoney", nullptr, kHighestBest,
       recordkeys::kTouchMeAllTime, nullptr},
      {"HowToPlay_TouchMe",
       "games/touch_me/touch_me_icon.png",
       {trNoop("Tap every Tibos before it drops."), trNoop("A TV, laptop or vase ends it."),
        trNoop("Each Tibos you tap earns $100.")},
       trNoop("Arrows: aim   Space: tap   P or Esc: pause"),
       trNoop("D-pad: aim   {press}: tap   {pause}: pause")},
      move(),
      {{"games/touch_me/btn_home.png", "games/touch_me/btn_home_tapped.png", 0.32f, 0, 0.7f},
       kNoButton,
       {"games/touch_me/btn_replay.png", "games/touch_me/btn_replay_tapped.png", 0.7f, 0, 0.7f},
       4,
       false,
       kResultClick,
       kResultClick,
       ReplayAd::SecondAndEverySixthGame,
       false,
       false},
  };
  return game;
}
