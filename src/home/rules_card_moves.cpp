/*
 * Turns a game's move, kept as data in its table row, into looping sprites on a stage. Each actor
 * becomes one sprite whose steps are joined into a single sequence and repeated forever. Positions
 * and heights in the data are fractions of the stage, so the same move fits a stage of another
 * size.
 */
#include "home/rules_card_moves.h"

#include "engine/action.h"
#include "engine/sprite.h"
#include "games/game_table.h"

namespace act = eng::act;
using Step = RulesMoveStep;

namespace {

eng::ActionPtr stepAction(const Step& s, eng::Size stage, float ownScale) {
  const eng::Vec2 at{s.x * stage.width, s.y * stage.height};
  switch (s.kind) {
    case Step::Wait: return act::delay(s.seconds);
    case Step::MoveTo: return act::moveTo(s.seconds, at);
    case Step::Place: return act::place(at);
    case Step::ScaleTo: return act::scaleTo(s.seconds, s.x * ownScale);
    case Step::FadeIn: return act::fadeIn(s.seconds);
    case Step::FadeOut: return act::fadeOut(s.seconds);
    case Step::Burst: return act::together(act::scaleTo(s.seconds, s.x * ownScale), act::fadeOut(s.seconds));
  }
  return act::delay(s.seconds);
}

void addActor(const RulesMoveActor& a, eng::Sprite* stage) {
  const eng::Size size = stage->getContentSize();
  auto* sprite = eng::Sprite::create(a.picture);
  // Fits the picture to its share of the stage's height: 0.5 of a 200-high stage with a 50-high
  // picture gives 2. A ScaleTo step of 1.2 then means 2.4.
  const float scale = a.height * size.height / sprite->getContentSize().height;
  sprite->setScale(scale);
  if (a.tip) sprite->setAnchorPoint({0.5f, 0});
  sprite->setPosition(a.x * size.width, a.y * size.height);
  if (a.hidden) sprite->setOpacity(0);
  stage->addChild(sprite, a.tip ? 2 : 1);
  std::vector<eng::ActionPtr> steps;
  // Nothing ties the actors' loops together, so they keep time when their steps' seconds add up
  // alike.
  for (const Step& s : a.steps) steps.push_back(stepAction(s, size, scale));
  sprite->runAction(act::repeatForever(act::sequence(std::move(steps))));
}

}  // namespace

const RulesMove* rulesMove(const std::string& game) {
  const MiniGame* row = findMiniGame(game);
  return row ? &row->rulesMove : nullptr;
}

void playRulesMove(const std::string& game, eng::Sprite* stage) {
  const RulesMove* move = rulesMove(game);
  if (!move) return;
  for (const RulesMoveActor& a : move->actors) addActor(a, stage);
}
