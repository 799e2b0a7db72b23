// The diary scene's set-up, its touch routing between the two modes, and its buttons.
#include "app/host_bridge.h"
#include "app/navigation.h"
#include "diary/diary_title.h"
#include "diary/statistic.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "engine/translation.h"

namespace {
const char* const kClickSound = "sounds/touches/menu-selection-2.mp3";
const char* const kTitleFont = "fonts/Handlee-Regular.ttf";
constexpr float kSceneFadeSeconds = 1.0f;
}  // namespace

bool Statistic::init() {
  if (!SceneLayer::init()) return false;
  scaleFactor = screenSize.width / 320.0f;
  initVariables();
  createBackground();
  createTitle();
  createMoodScale();
  createMoodPointer();
  createTopMenu();
  createStatistic();
  nameButtonsForTheFocus();
  return true;
}

void Statistic::initVariables() {
  dayOffset = 0;
  isShowingStatistic = false;
  touchStartPoint = {0, 0};
  statisticDays = 31;
  visibleDays = 30.0f;
}

void Statistic::createBackground() {
  eng::Sprite* background = eng::Sprite::create("bg/bg_home.jpg");
  background->setPosition(screenCenter);
  background->setOpacity(110);
  addChild(background, kBackground_Tag, kBackground_Tag);
}

void Statistic::createTitle() {
  titleLabel = eng::Label::createWithTTF("", kTitleFont, 22 * scaleFactor);
  showDiaryTitle(titleLabel, eng::tr(kMoodTitle), screenSize.width);
  titleLabel->setTextColor({255, 210, 2, 255});
  titleLabel->setAnchorPoint({0.5f, 0.5f});
  float titleHeight = titleLabel->getContentSize().height;
  titleLabel->setPosition(screenCenter.x, screenSize.height - 1.1f * titleHeight);
  addChild(titleLabel, kTitle_Tag, kTitle_Tag);
}

void Statistic::createTopMenu() {
  auto* home = eng::MenuItemImage::create("games/common/btn_home.png", "games/common/btn_home_tapped.png",
                                          [this](eng::Node*) { onHomeTapped(); });
  auto* history = eng::MenuItemImage::create("buttons/btn_statistic.png", "buttons/btn_statistic_tapped.png",
                                             [this](eng::Node*) { onHistoryTapped(); });
  eng::Size homeSize = home->getContentSize();
  home->setPosition(0.5f * homeSize.width, 0.5f * homeSize.height);
  // Both corners are placed with the home button's size, so the two buttons line up.
  history->setPosition(screenSize.width - 0.5f * homeSize.width, 0.5f * homeSize.height);
  topMenu = eng::Menu::create();
  topMenu->setPosition(0, 0);
  topMenu->addItem(home, 0, kHomeButton_Tag);
  topMenu->addItem(history, 0, kHistoryButton_Tag);
  addChild(topMenu, kTopMenu_Tag, kTopMenu_Tag);
}

void Statistic::onEnter() {
  eng::Layer::onEnter();
  listenToTouches({.began = [this](eng::Touch* t) { return onTouchBegan(t); },
                   .moved = [this](eng::Touch* t) { onTouchMoved(t); },
                   .ended = [this](eng::Touch* t) { onTouchEnded(t); },
                   .cancelled = [this](eng::Touch* t) { onTouchCancelled(t); }});
}

bool Statistic::onTouchBegan(eng::Touch* touch) {
  if (isShowingStatistic && touchStartPoint == eng::Vec2{0, 0}) touchStartPoint = touch->getLocation();
  return true;
}

void Statistic::onTouchMoved(eng::Touch* touch) {
  if (isShowingStatistic) scrollHistory(touch);
  else setPointerPosition(touch, false);
}

void Statistic::onTouchEnded(eng::Touch* touch) {
  if (isShowingStatistic) touchStartPoint = {0, 0};
  else setPointerPosition(touch, true);
}

// The system took the touch away (a call, a system gesture). Nothing is kept: in the mood mode
// the pointer goes back to the value last kept, so the screen never shows a mood that was not
// stored; in the history the next drag starts afresh.
void Statistic::onTouchCancelled(eng::Touch* touch) {
  if (isShowingStatistic) touchStartPoint = {0, 0};
  else showMoodValue(keptMoodValue);
}

void Statistic::playClick() { playEffect(kClickSound); }

void Statistic::onHomeTapped() {
  playClick();
  HostBridge::showAd();
  goToTheRoom(openingForTheRoom(), kSceneFadeSeconds);
}

RoomOpening Statistic::openingForTheRoom() const {
  return moodSetToday ? RoomOpening::moodSetToday(keptMoodValue) : RoomOpening{};
}

// Esc acts as the home button, which the history view leaves unavailable.
void Statistic::onBackKey() {
  if (topMenu->isEnabled()) onHomeTapped();
}

void Statistic::onHistoryTapped() {
  playClick();
  showStatistic();
}

void Statistic::onCloseTapped() {
  playClick();
  hideStatistic();
}
