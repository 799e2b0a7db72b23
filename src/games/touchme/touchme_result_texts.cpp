// The result texts of TouchMe: the money won, its caption, and either "New Best" or the best
// result so far, as the score keeper settled them.
#include <cstdio>
#include <string>

#include "app/text_outline.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/translation.h"
#include "games/result_text_fit.h"
#include "games/touchme/touchme_result.h"

namespace {

constexpr eng::Color4B kCaptionColour{255, 210, 2, 255};

// Rounds to whole dollars, so 1200 gives "$1200". Even the largest float has 39 digits before the
// point, so 64 bytes are enough.
std::string dollars(float money) {
  char text[64];
  std::snprintf(text, sizeof text, "$%.0f", double(money));
  return text;
}

}  // namespace

void TouchMeResult::showResult() {
  const float k = scaleFactor;
  const float W = screenSize.width, H = screenSize.height;

  // This label has to exist before the caption, whose height above the middle is taken from the
  // label's own.
  moneyLabel = eng::Label::createWithTTF(dollars(float(outcome.points)), "fonts/El_Abogado_Loco.ttf", 85 * k);
  fitLabelWidth(moneyLabel, centreNumberRoom(W));
  moneyLabel->setPosition(screenCenter);
  addChild(moneyLabel, 5, 5);

  auto* caption = eng::Label::createWithTTF(eng::tr("You have got"), "fonts/Dr Eve L.ttf", 24 * k);
  caption->setTextColor(kCaptionColour);
  outlineText(caption, k);  // yellow over the faded room
  caption->setPosition(W / 2, H / 2 + 0.4f * moneyLabel->getContentSize().height);
  addChild(caption, 6, 6);

  // A new best wins over showing the old one. When neither flag is set, nothing is added here and
  // the three label pointers keep their null value, so a reader of them must check.
  if (outcome.isNewBest) {
    newBestLabel = eng::Label::createWithTTF(eng::tr("New Best"), "fonts/El_Abogado_Loco.ttf", 36 * k);
    newBestLabel->setPosition(W / 2, H / 2 - 1.35f * newBestLabel->getContentSize().height);
    addChild(newBestLabel, 7, 7);
  } else if (outcome.showsBest) {
    bestLabel = eng::Label::createWithTTF(eng::tr("Best"), "fonts/FortuneCookieNF.ttf", 24 * k);
    const eng::Size best = bestLabel->getContentSize();
    bestLabel->setPosition(W / 2 - 0.85f * best.width, H / 2 - 1.95f * best.height);
    addChild(bestLabel, 8, 8);
    bestMoneyLabel = eng::Label::createWithTTF(dollars(float(outcome.best)), "fonts/El_Abogado_Loco.ttf", 42 * k);
    // The width has to be fitted first, since the next line places the label by its shown width.
    // At 100 pixels wide its middle goes 55 right of the screen's middle, which leaves its left
    // edge 5 pixels clear of it.
    fitLabelWidth(bestMoneyLabel, bestValueRoom(W));
    bestMoneyLabel->setPosition(W / 2 + 0.55f * shownWidth(bestMoneyLabel), bestLabel->getPositionY());
    addChild(bestMoneyLabel, 9, 9);
  }
}
