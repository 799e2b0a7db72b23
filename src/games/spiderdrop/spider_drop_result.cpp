// The SpiderDrop result's own: how it counts a game, the faded room, and the points with their
// caption, a new best or the standing best.
#include <cstdio>
#include <string>

#include "app/text_outline.h"
#include "engine/action.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/translation.h"
#include "games/result_text_fit.h"
#include "games/spiderdrop/spider_drop_manager.h"
#include "games/spiderdrop/spider_drop_result.h"

using eng::Label;
using eng::Sprite;

namespace {

constexpr eng::Color4B kCaptionColour{255, 210, 2, 255};

std::string formatPoints(const char* pattern, float points) {
  char text[64];
  // Even the largest float prints as 39 digits with these patterns, so 64 characters are enough.
  snprintf(text, sizeof text, pattern, double(points));
  return text;
}

// A multiple of a content length, worked out in double precision and rounded to float.
float times(double factor, float length) { return float(factor * double(length)); }

}  // namespace

ResultOutcome SpiderDropResult::keep(const ScoreBook& scores, const PlayedGame& played) {
  // The cast makes this a float game, matching the float statics. The braces bind references to
  // them, in the tally's order of counter, best and total.
  return keepPointsGame(
      scores, float(played.points),
      {SpiderDropManager::playingCounter, SpiderDropManager::BestResult_GotPoint, SpiderDropManager::totalGotPoint});
}

void SpiderDropResult::showPictures() {
  addFadedPicture("bg/bg_home.jpg");
  addTitle(1);
}

// Lays everything out from the screen's centre, with offsets in multiples of each label's own
// size, so the layout follows the font sizes scaled by `s`. The outcome must be settled before
// this runs, since it decides the numbers and which best line appears.
void SpiderDropResult::showResult() {
  using namespace eng::act;
  const float s = scaleFactor;
  const auto points = float(outcome.points);
  const eng::Vec2 c = screenCenter;

  title = Sprite::create("msg/game_over.png");
  title->setPosition(c.x, c.y + times(2.25, title->getContentSize().height));
  addChild(title, 3, 3);
  // The title starts at nothing, waits 0.5 s and then swings around its full size, coming to rest
  // after 1.8 s in all.
  title->setScale(0);
  title->runAction(
      seq(delay(0.5f), scaleTo(0.35f, 1.25f), scaleTo(0.35f, 0.85f), scaleTo(0.35f, 1.25f), scaleTo(0.25f, 1.0f)));

  pointsLabel = Label::createWithTTF(formatPoints("%.0f", points), "fonts/El_Abogado_Loco.ttf", 85 * s);
  fitLabelWidth(pointsLabel, centreNumberRoom(screenSize.width));
  // The content height leaves out the label's scale, so a long number that was shrunk keeps its
  // caption at the same distance as a short one.
  const float ph = pointsLabel->getContentSize().height;
  pointsLabel->setPosition(c.x, c.y - times(0.25, ph));
  addChild(pointsLabel, 5, 5);

  captionLabel = Label::createWithTTF(eng::tr("You have got scores:"), "fonts/Dr Eve L.ttf", 24 * s);
  captionLabel->setTextColor(kCaptionColour);
  outlineText(captionLabel, s);  // yellow over the faded room
  // The number's centre is 0.25 of its height below the middle, so the caption's centre sits 0.55
  // of that height above it.
  captionLabel->setPosition(c.x, c.y + times(0.3, ph));
  addChild(captionLabel, 6, 6);

  // The two best lines exclude each other, and a game that won nothing with no earlier best shows
  // neither.
  if (outcome.isNewBest) {
    newBestLabel = Label::createWithTTF(eng::tr("New Best"), "fonts/El_Abogado_Loco.ttf", 36 * s);
    newBestLabel->setPosition(c.x, c.y - times(1.75, newBestLabel->getContentSize().height));
    addChild(newBestLabel, 7, 7);
  } else if (outcome.showsBest) {
    bestLabel = Label::createWithTTF(eng::tr("Best"), "fonts/FortuneCookieNF.ttf", 24 * s);
    const eng::Size bs = bestLabel->getContentSize();
    bestLabel->setPosition(c.x - times(0.85, bs.width), c.y - times(3, bs.height));
    addChild(bestLabel, 8, 8);
    bestValueLabel = Label::createWithTTF(formatPoints("$%.0f", float(outcome.best)), "fonts/El_Abogado_Loco.ttf",
                                          42 * s);
    // Must come before the position is set, which uses the width as drawn: the value's left edge
    // then lies 0.05 of that width right of the centre, however far it shrank.
    fitLabelWidth(bestValueLabel, bestValueRoom(screenSize.width));
    bestValueLabel->setPosition(c.x + times(0.55, shownWidth(bestValueLabel)), bestLabel->getPositionY());
    addChild(bestValueLabel, 9, 9);
  }
}
