/*
 * Turns tables of steps into looping sprite animations. playRulesMove finds the game's move by
 * name, addActor makes a sprite for each of its actors, and stepAction translates each step into
 * an engine action. Nothing ties the actors of a move together except time: each loops on its own,
 * so the steps of every actor must add up to the same 2.4 seconds or the scene drifts apart. Each
 * list must also bring its actor back to its starting place, size and opacity, because the loop
 * resets nothing.
 */
#include "home/rules_card_moves.h"

#include "engine/action.h"
#include "engine/sprite.h"

namespace act = eng::act;
using Step = RulesMoveStep;

namespace {

constexpr const char* kFinger = "games/rules/finger.png";
constexpr const char* kSwipeFace = "games/rules/swipe_me_red.png";  // with its eyes, as on the board

// TouchMe: the finger comes down on the Tibos, which pops with its $100 as in the game; a
// television and a vase, which must not be tapped, stand by.
RulesMove touchMeMove() {
  // The finger lands at 0.25 + 0.15 + 0.3 = 0.7 seconds, which is the first wait of both the Tibos
  // and the $100. The Tibos has shrunk to nothing at 0.975 and grows back from 1.875, after the
  // $100 has faded out at 1.8. The finger jumps back to its start only once it is see-through.
  // Changing one wait means changing the others that meet it.
  return {
      "touchme",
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
          {kFinger,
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

// SpiderDrop: a tap beside the face slides it out of the way of the spider coming down.
RulesMove spiderDropMove() {
  // The finger lands at 0.1 + 0.1 + 0.25 = 0.45 seconds, just when the face starts to slide, and
  // the face is aside by 0.75. The spider comes down from 0.2 to 1.6 and is gone at 1.8, so the
  // face, returning from 2.1, does not meet it. The spider is put back at the top while
  // see-through, which hides the jump.
  return {"spiderdrop",
          2.4f,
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
              {kFinger,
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

// SwipeMe: a swipe to the left pushes the right face onto the left one of its colour, and it
// bursts there.
RulesMove swipeMeMove() {
  // The right face starts moving at 0.4 seconds, while the finger is under way, and arrives at
  // 0.75. It swells, then bursts from 0.85, the moment the left face starts its own swell. A burst
  // leaves the sprite enlarged and see-through, so the place and the scale are restored in no time
  // before it fades in again.
  return {"swipeme",
          2.4f,
          {
              {kSwipeFace,
               0.25f,
               0.55f,
               0.4f,
               false,
               false,
               {{Step::Wait, 0.85f}, {Step::ScaleTo, 0.1f, 1.15f}, {Step::ScaleTo, 0.15f, 1}, {Step::Wait, 1.3f}}},
              {kSwipeFace,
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
              {kFinger,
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

// RescueMe: a blue bubble dragged onto the bird next to it swaps the two, and the three blue
// bubbles now in a line burst.
RulesMove rescueMeMove() {
  // The wait of 0.8 matches the dragged bubble below, whose 0.25 + 0.35 + 0.2 seconds end at the
  // same moment, so all three burst together. They fade in again from 1.95, which is also when the
  // bird is put back in the column.
  const Step burstAndBack[] = {{Step::Wait, 0.8f},    {Step::Burst, 0.25f, 1.3f}, {Step::Wait, 0.9f},
                               {Step::ScaleTo, 0, 1}, {Step::FadeIn, 0.2f},       {Step::Wait, 0.25f}};
  const std::vector<Step> lineOfThree(std::begin(burstAndBack), std::end(burstAndBack));
  return {"rescueme",
          2.4f,
          {
              {"games/rescue_me/bird_bubbles/blue_bubble.png", 0.65f, 0.8f, 0.3f, false, false, lineOfThree},
              {"games/rescue_me/bird_bubbles/blue_bubble.png", 0.65f, 0.2f, 0.3f, false, false, lineOfThree},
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
              {"games/rescue_me/bird_bubbles/blue_bubble.png",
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
              {kFinger,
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

eng::ActionPtr stepAction(const Step& s, eng::Size stage, float ownScale) {
  const eng::Vec2 at{s.x * stage.width, s.y * stage.height};
  switch (s.kind) {
    case Step::Wait: return act::delay(s.seconds);
    case Step::MoveTo: return act::moveTo(s.seconds, at);
    case Step::Place: return act::place(at);
    // Step scales are relative to the size the actor was fitted to: with an own scale of 0.5, a
    // step of 1.35 gives 0.675, and a step of 1 restores the fitted size.
    case Step::ScaleTo: return act::scaleTo(s.seconds, s.x * ownScale);
    case Step::FadeIn: return act::fadeIn(s.seconds);
    case Step::FadeOut: return act::fadeOut(s.seconds);
    case Step::Burst: return act::together(act::scaleTo(s.seconds, s.x * ownScale), act::fadeOut(s.seconds));
  }
  // Reached only by a kind outside the enum; waiting the same time keeps the actor in step with
  // the others.
  return act::delay(s.seconds);
}

void addActor(const RulesMoveActor& a, eng::Sprite* stage) {
  const eng::Size size = stage->getContentSize();
  auto* sprite = eng::Sprite::create(a.picture);
  // Fits the picture by height and keeps its proportions: a height of 0.55 on a stage 200 high is
  // 110, so a picture 220 high gets the scale 0.5.
  const float scale = a.height * size.height / sprite->getContentSize().height;
  sprite->setScale(scale);
  if (a.tip) sprite->setAnchorPoint({0.5f, 0});
  sprite->setPosition(a.x * size.width, a.y * size.height);
  if (a.hidden) sprite->setOpacity(0);
  stage->addChild(sprite, a.tip ? 2 : 1);
  std::vector<eng::ActionPtr> steps;
  for (const Step& s : a.steps) steps.push_back(stepAction(s, size, scale));
  // Each round starts from wherever the last one left the sprite, as moves and scales are absolute
  // targets.
  sprite->runAction(act::repeatForever(act::sequence(std::move(steps))));
}

}  // namespace

const std::vector<RulesMove>& rulesMoves() {
  // Built on the first call and never changed afterwards, so the pointers that rulesMove returns
  // stay valid.
  static const std::vector<RulesMove> moves = {rescueMeMove(), touchMeMove(), spiderDropMove(), swipeMeMove()};
  return moves;
}

const RulesMove* rulesMove(const std::string& game) {
  for (const RulesMove& m : rulesMoves())
    if (game == m.game) return &m;
  return nullptr;
}

void playRulesMove(const std::string& game, eng::Sprite* stage) {
  const RulesMove* move = rulesMove(game);
  if (!move) return;
  for (const RulesMoveActor& a : move->actors) addActor(a, stage);
}
