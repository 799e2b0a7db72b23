// The result texts of TouchMe: the money won, its caption, and either "New Best" or the best
// result so far; the best and this run's total are stored as they are decided.
#include <cstdio>
#include <string>

#include "app/GameManager.h"
#include "app/text_outline.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/settings.h"
#include "games/touchme/TouchMeManager.h"
#include "games/touchme/TouchMeResult.h"

namespace {

constexpr eng::Color4B kCaptionColour{255, 210, 2, 255};

// A long sum in the big fonts would run off the screen: such a label shrinks to `maxWidth`.
void fitWidth(eng::Label* label, float maxWidth) {
  const float width = label->getContentSize().width;
  if (width > maxWidth) label->setScale(maxWidth / width);
}

// The label's width as drawn.
float shownWidth(const eng::Label* label) { return label->getContentSize().width * label->getScaleX(); }

std::string dollars(float money) {
  char text[64];
  std::snprintf(text, sizeof text, "$%.0f", double(money));
  return text;
}

}  // namespace

void TouchMeResult::showResult() {
  const float k = scaleFactor;
  const float W = screenSize.width, H = screenSize.height;
  const float got = TouchMeManager::gotPoint;

  moneyLabel = eng::Label::createWithTTF(dollars(got), "fonts/El_Abogado_Loco.ttf", 85 * k);
  fitWidth(moneyLabel, 0.94f * W);
  moneyLabel->setPosition(screenCentre);
  addChild(moneyLabel, 5, 5);

  auto* caption = eng::Label::createWithTTF("You have got", "fonts/Dr Eve L.ttf", 24 * k);
  caption->setTextColor(kCaptionColour);
  outlineText(caption, k);  // yellow over the faded room
  caption->setPosition(W / 2, H / 2 + 0.4f * moneyLabel->getContentSize().height);
  addChild(caption, 6, 6);

  TouchMeManager::BestResult_GotPoint = eng::settings().getFloat(GameManager::kTouchMeBestKey, 0);
  TouchMeManager::totalGotPoint += got;
  eng::settings().setFloat(GameManager::kTouchMeTotalKey, TouchMeManager::totalGotPoint);

  if (got > TouchMeManager::BestResult_GotPoint) {
    TouchMeManager::BestResult_GotPoint = got;
    eng::settings().setFloat(GameManager::kTouchMeBestKey, got);
    newBestLabel = eng::Label::createWithTTF("New Best", "fonts/El_Abogado_Loco.ttf", 36 * k);
    newBestLabel->setPosition(W / 2, H / 2 - 1.35f * newBestLabel->getContentSize().height);
    addChild(newBestLabel, 7, 7);
  } else if (TouchMeManager::BestResult_GotPoint > 0) {
    bestLabel = eng::Label::createWithTTF("Best", "fonts/FortuneCookieNF.ttf", 24 * k);
    const eng::Size best = bestLabel->getContentSize();
    bestLabel->setPosition(W / 2 - 0.85f * best.width, H / 2 - 1.95f * best.height);
    addChild(bestLabel, 8, 8);
    bestMoneyLabel = eng::Label::createWithTTF(dollars(TouchMeManager::BestResult_GotPoint),
                                               "fonts/El_Abogado_Loco.ttf", 42 * k);
    // Its right edge, at W/2 + 1.05 of its width, stays on the screen.
    fitWidth(bestMoneyLabel, (0.98f * W - W / 2) / 1.05f);
    bestMoneyLabel->setPosition(W / 2 + 0.55f * shownWidth(bestMoneyLabel), bestLabel->getPositionY());
    addChild(bestMoneyLabel, 9, 9);
  }
}
