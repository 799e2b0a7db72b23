// The SwipeMe result's own: how it counts a game, the faded room, and its points shown against
// the stored best.
#include <string>

#include "app/text_outline.h"
#include "engine/action.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/translation.h"
#include "games/result_text_fit.h"
#include "games/swipeme/swipe_me_manager.h"
#include "games/swipeme/swipe_me_result.h"

namespace act = eng::act;
using eng::Label;
using eng::Sprite;

// Points are narrowed to int here, matching the int counters in SwipeMeManager that are handed
// over with them.
ResultOutcome SwipeMeResult::keep(const ScoreBook& scores, const PlayedGame& played) {
  return keepPointsGame(
      scores, int(played.points),
      {SwipeMeManager::playingCounter, SwipeMeManager::BestResult_GotPoint, SwipeMeManager::totalGotPoint});
}

void SwipeMeResult::showPictures() {
  addFadedPicture("bg/bg_home.jpg");
  addTitle(1);
}

void SwipeMeResult::showResult() {
  const eng::Vec2 C = screenCenter;
  const float s = scaleFactor;

  auto* title = Sprite::create("msg/game_over.png");
  title->setPosition(C.x, C.y + 2.15f * title->getContentSize().height);
  // Starts at nothing and stays unseen through the half-second delay; the swings between 1.25 and
  // 0.85 then settle at full size 1.8 seconds after the start.
  title->setScale(0);
  addChild(title, 3, 3);
  title->runAction(act::seq(act::delay(0.5f), act::scaleTo(0.35f, 1.25f), act::scaleTo(0.35f, 0.85f),
                            act::scaleTo(0.35f, 1.25f), act::scaleTo(0.25f, 1.0f)));

  auto* points = Label::createWithTTF(std::to_string(int(outcome.points)), "fonts/El_Abogado_Loco.ttf", 85 * s);
  fitLabelWidth(points, centreNumberRoom(screenSize.width));
  // The number and its caption are both placed by this height, so they keep their spacing as the
  // font grows with s. At a height of 100 the number sits 25 below the centre and the caption 30
  // above it; the caption's higher z-order keeps it in front.
  const float ph = points->getContentSize().height;
  points->setPosition(C.x, C.y - 0.25f * ph);
  addChild(points, 5, 5);

  auto* caption = Label::createWithTTF(eng::tr("You have got scores:"), "fonts/Dr Eve L.ttf", 24 * s);
  caption->setTextColor({255, 210, 2, 255});
  outlineText(caption, s);  // yellow over the faded room
  caption->setPosition(C.x, C.y + 0.3f * ph);
  addChild(caption, 6, 6);

  // A new best takes precedence over the standing one, so the two are never shown together; with
  // neither flag set, nothing is added below the points.
  if (outcome.isNewBest) {
    auto* label = Label::createWithTTF(eng::tr("New Best"), "fonts/El_Abogado_Loco.ttf", 36 * s);
    label->setPosition(C.x, C.y - 1.75f * label->getContentSize().height);
    addChild(label, 7, 7);
  } else if (outcome.showsBest) {
    auto* label = Label::createWithTTF(eng::tr("Best"), "fonts/FortuneCookieNF.ttf", 24 * s);
    const eng::Size b = label->getContentSize();
    label->setPosition(C.x - 0.85f * b.width, C.y - 3 * b.height);
    addChild(label, 8, 8);
    auto* value = Label::createWithTTF(std::to_string(int(outcome.best)), "fonts/El_Abogado_Loco.ttf", 42 * s);
    // Fit the value before placing it, since its offset uses the width as shown. A value 100 wide
    // goes 55 to the right of the centre, and a longer one moves further right, away from the
    // "Best" label.
    fitLabelWidth(value, bestValueRoom(screenSize.width));
    value->setPosition(C.x + 0.55f * shownWidth(value), label->getPositionY());
    addChild(value, 9, 9);
  }
}
