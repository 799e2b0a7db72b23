// The history view: the dimmed screen, the zero line with a tick per day and a date every five
// days, opening and closing it, and scrolling the days with horizontal drags.
#include "diary/date_axis_layout.h"
#include "diary/diary_dates.h"
#include "diary/diary_title.h"
#include "diary/history_scroll.h"
#include "diary/statistic.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "engine/translation.h"

namespace {
const char* const kDateFont = "fonts/Excalibur Logotype Normal.ttf";
constexpr float kFadeSeconds = 0.35f;
constexpr uint8_t kBackdropOpacity = 100;
constexpr int kDaysPerDate = 5;  // a date label on every fifth tick
}  // namespace

void Statistic::createStatistic() {
  statisticBackdrop = eng::Sprite::create("bg/bg_black.png");
  statisticBackdrop->setPosition(screenCenter);
  statisticBackdrop->setOpacity(0);
  addChild(statisticBackdrop, kBackdrop_Tag, kBackdrop_Tag);

  // The zero line stays at the height of mood 0 when the scale slides.
  zeroLine = eng::Sprite::create("statistic/horizontal_line.jpg");
  zeroLine->setPosition(moodScale->getPosition());
  zeroLine->setOpacity(0);
  addChild(zeroLine, kZeroLine_Tag, kZeroLine_Tag);

  createStatisticDates();
  createCloseMenu();
}

void Statistic::createCloseMenu() {
  auto* close = eng::MenuItemImage::create("buttons/btn_close.png", "buttons/btn_close_tapped.png",
                                           [this](eng::Node*) { onCloseTapped(); });
  eng::Size size = close->getContentSize();
  close->setPosition(screenSize.width - 0.5f * size.width, 0.5f * size.height);
  closeMenu = eng::Menu::create();
  closeMenu->setPosition(0, 0);
  closeMenu->addItem(close, 0, kCloseButton_Tag);
  closeMenu->setEnabled(false);
  closeMenu->setOpacity(0);
  addChild(closeMenu, kCloseMenu_Tag, kCloseMenu_Tag);
}

eng::Vec2 Statistic::tickOnScreen(int k) const {
  // Tick k stands under point k of the curve, k days before the newest day shown.
  const float sw = moodScale->getContentSize().width;
  return {screenSize.width - (float(k) * screenSize.width / visibleDays + 0.5f * sw), zeroLine->getPositionY()};
}

void Statistic::createStatisticDates() {
  std::tm day = diaryToday();
  for (int k = 0; k <= statisticDays; ++k) {
    eng::Sprite* tick = eng::Sprite::create("statistic/horizontal_line2.jpg");
    tick->setRotation(90);
    tick->setScaleX(0.75f);
    tick->setPosition(zeroLine->convertToNodeSpace(tickOnScreen(k)));
    tick->setOpacity(0);
    zeroLine->addChild(tick, k + 1, k + 1);
    if ((k + 1) % kDaysPerDate == 0) {
      eng::Label* date = eng::Label::createWithTTF(diaryAxisDate(day), kDateFont, kDateLabelFontSize * scaleFactor);
      date->setAnchorPoint({1.0f, 0.5f});
      date->setRotation(kDateLabelRotation);
      date->setOpacity(0);
      int tag = k + 1 + statisticDays;
      zeroLine->addChild(date, tag, tag);
      placeDate(date, k);
    }
    day = diaryDaysBefore(day, 1);
  }
}

void Statistic::placeDate(eng::Label* date, int k) {
  const DateLabelPlace place = placeDateLabel(tickOnScreen(k), date->getContentSize(), screenSize,
                                              screenSize.width / visibleDays);
  date->setPosition(zeroLine->convertToNodeSpace(place.position));
  date->setVisible(place.shown);
}

void Statistic::fadeNode(eng::Node* node, bool in) {
  node->stopAllActions();
  node->runAction(in ? eng::act::fadeIn(kFadeSeconds) : eng::act::fadeOut(kFadeSeconds));
}

void Statistic::showStatisticDates() {
  for (int i = 1; i <= statisticDays + 1; ++i) {
    fadeNode(zeroLine->getChildByTag(i), true);
    if (i % kDaysPerDate == 0) fadeNode(zeroLine->getChildByTag(i + statisticDays), true);
  }
}

void Statistic::hideStatisticDates() {
  for (int i = 1; i <= statisticDays + 1; ++i) {
    fadeNode(zeroLine->getChildByTag(i), false);
    if (i % kDaysPerDate == 0) fadeNode(zeroLine->getChildByTag(i + statisticDays), false);
  }
}

void Statistic::showStatistic() {
  showStatisticDates();
  statisticBackdrop->setOpacity(kBackdropOpacity);
  fadeNode(zeroLine, true);
  topMenu->setEnabled(false);
  fadeNode(topMenu, false);
  closeMenu->setEnabled(true);
  fadeNode(closeMenu, true);
  fadeNode(zeroFace, false);
  // The scale's centre line comes to the right edge. The target is taken from the screen, not
  // from where the scale is now, so reopening while it still slides back lands in the same place.
  float sw = moodScale->getContentSize().width;
  moodScale->stopAllActions();
  moodScale->runAction(eng::act::moveTo(kFadeSeconds, {screenSize.width - 0.5f * sw, moodScale->getPositionY()}));
  showDiaryTitle(titleLabel, eng::tr(kHistoryTitle), screenSize.width);
  isShowingStatistic = true;
}

void Statistic::hideStatistic() {
  hideStatisticDates();
  statisticBackdrop->setOpacity(0);
  fadeNode(zeroLine, false);
  topMenu->setEnabled(true);
  fadeNode(topMenu, true);
  closeMenu->setEnabled(false);
  fadeNode(closeMenu, false);
  fadeNode(zeroFace, true);
  moodScale->stopAllActions();
  moodScale->runAction(eng::act::moveTo(kFadeSeconds, {screenCenter.x, moodScale->getPositionY()}));
  showDiaryTitle(titleLabel, eng::tr(kMoodTitle), screenSize.width);
  isShowingStatistic = false;
}

void Statistic::scrollHistory(eng::Touch* touch) {
  eng::Vec2 now = touch->getLocation();
  int step = historyScrollStep(touchStartPoint, now, visibleDays, dayOffset);
  if (step == 0) return;
  dayOffset += step;
  touchStartPoint = now;
  updateStatisticDates();
}

void Statistic::updateStatisticDates() {
  std::tm day = diaryDaysBefore(diaryToday(), dayOffset);
  for (int i = 1; i <= statisticDays + 1; ++i) {
    if (i % kDaysPerDate == 0) {
      auto* date = zeroLine->getChildByTag<eng::Label>(i + statisticDays);
      if (date) {
        date->setString(diaryAxisDate(day));
        placeDate(date, i - 1);  // a text of another width may need another place
      }
    }
    day = diaryDaysBefore(day, 1);
  }
}
