#include "games/game_pause.h"

#include <algorithm>

#include "app/card_fit.h"
#include "app/game_manager.h"
#include "app/text_outline.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "engine/translation.h"

namespace {

constexpr eng::Color4B kDim{0, 0, 0, 160};
constexpr const char* kPanel = "chat/dialog.png";  // the room's dialog, as SwipeMe's "Replay ?"
constexpr eng::Color4B kTitleColour{255, 210, 2, 255};
constexpr const char* kTitleFont = "fonts/El_Abogado_Loco.ttf";
constexpr float kTitleSize = 32;  // in scale factors
constexpr const char* kClick = "sounds/touches/menu-selection-2.mp3";
// The pause button's middle from its corner, in its own width and height (as SwipeMe's home
// button sits in its corner).
constexpr float kButtonInsetX = 0.65f, kButtonInsetY = 0.6f;
// The most of the frame's shorter side the button takes (a small corner of a very wide frame).
constexpr float kButtonMost = 0.16f;
// The room between the pause button and the button it sits under, in the pause button's height.
constexpr float kButtonGap = 0.2f;

// Where the card's parts sit on the panel, from its middle, in the panel's width and height.
constexpr float kTitleY = 0.17f;
constexpr float kButtonsY = -0.2f;
constexpr float kButtonsX = 0.25f;  // Home to the left, Resume to the right
// The panel's width on the smallest screen, where the title has its base size.
constexpr float kBasePanelWidth = 224;

void playClick() {
  if (GameManager::soundOn) eng::audio().playEffect(kClick);
}

}  // namespace

GamePause* GamePause::addTo(eng::Node* game, Playing playing, Home home) {
  auto* card = eng::make<GamePause>();
  card->playing_ = std::move(playing);
  card->home_ = std::move(home);
  if (!card->init()) return nullptr;
  game->addChild(card, kZOrder, kZOrder);
  return card;
}

bool GamePause::makePauseButton(ButtonPictures pictures) {
  eng::Node* game = getParent();
  if (!game || pauseButton) return false;
  const eng::Size screen = eng::director().getWinSize();
  pauseButton = eng::MenuItemImage::create(pictures.normal, pictures.tapped, [this](eng::Node*) {
    if (paused_ || (playing_ && !playing_())) return;
    playClick();
    pause();
  });
  pauseButton->setButtonName(eng::trNoop("Pause (P)"));
  const eng::Size art = pauseButton->getContentSize();
  const float most = kButtonMost * std::min(screen.width, screen.height);
  pauseButton->setScale(std::min({1.0f, most / art.width, most / art.height}));
  auto* buttonMenu = eng::Menu::create();
  buttonMenu->addItem(pauseButton);
  game->addChild(buttonMenu, kButtonZOrder);
  return true;
}

eng::MenuItemImage* GamePause::addPauseButton(ButtonPictures pictures, Corner corner) {
  if (!makePauseButton(pictures)) return pauseButton;
  const eng::Size screen = eng::director().getWinSize();
  const eng::Size b = pauseButton->getBoundingBox().size;
  const float x = corner == Corner::TopLeft ? kButtonInsetX * b.width : screen.width - kButtonInsetX * b.width;
  pauseButton->setPosition(x, screen.height - kButtonInsetY * b.height);
  return pauseButton;
}

eng::MenuItemImage* GamePause::addPauseButtonBelow(ButtonPictures pictures, const eng::Node* neighbour) {
  if (!neighbour || !makePauseButton(pictures)) return pauseButton;
  const eng::Size screen = eng::director().getWinSize();
  const eng::Rect box = neighbour->getBoundingBox();
  const eng::Vec2 under = neighbour->getParent()->convertToWorldSpace({box.midX(), box.minY()});
  const eng::Size b = pauseButton->getBoundingBox().size;
  const float x = std::clamp(under.x, b.width / 2, screen.width - b.width / 2);
  const float y = std::clamp(under.y - (0.5f + kButtonGap) * b.height, b.height / 2, screen.height - b.height / 2);
  pauseButton->setPosition(x, y);
  return pauseButton;
}

bool GamePause::init() {
  if (!eng::Layer::init()) return false;
  const eng::Size screen = eng::director().getWinSize();
  const float W = screen.width, H = screen.height;

  dim = eng::LayerColor::create(kDim);
  addChild(dim, 0, 0);
  panel = eng::Sprite::create(kPanel);
  const eng::Vec2 middle{W / 2, H / 2};
  panel->setPosition(middle);
  const float fit = cardFit(panel->getContentSize(), middle, screen);
  panel->setScale(fit);
  addChild(panel, 1, 1);
  const eng::Size p(panel->getContentSize().width * fit, panel->getContentSize().height * fit);
  const float s = p.width / kBasePanelWidth;
  auto onPanel = [&](float x, float y) { return middle + eng::Vec2{x * p.width, y * p.height}; };

  title = eng::Label::createWithTTF(eng::tr("Paused"), kTitleFont, kTitleSize * s);
  title->setTextColor(kTitleColour);
  outlineText(title, s);
  title->setPosition(onPanel(0, kTitleY));
  addChild(title, 2, 2);

  menu = eng::Menu::create();
  homeButton = eng::MenuItemImage::create("buttons/btn_home.png", "buttons/btn_home_tap.png",
                                          [this](eng::Node*) { onHome(); });
  homeButton->setPosition(onPanel(-kButtonsX, kButtonsY));
  homeButton->setScale(fit);
  menu->addItem(homeButton);
  resumeButton = eng::MenuItemImage::create("buttons/btn_resume.png", "buttons/btn_resume_tap.png",
                                            [this](eng::Node*) { onResume(); });
  resumeButton->setPosition(onPanel(kButtonsX, kButtonsY));
  resumeButton->setScale(fit);
  resumeButton->setFocusFirst(true);  // a key over the card goes on with the game first
  menu->setFocusScope("pause");       // "pause/resume", "pause/home"
  menu->addItem(resumeButton);
  addChild(menu, 3, 3);

  show(false);
  return true;
}

void GamePause::onEnter() {
  eng::Layer::onEnter();
  removeAllTouchListeners();  // a scene that enters again keeps one listener
  auto listener = eng::TouchListener::create();
  listener->swallowTouches = true;
  listener->onTouchBegan = [this](eng::Touch*) { return paused_; };
  listener->onHover = [this](eng::Vec2, bool) { return paused_; };  // the paused game's buttons are covered
  addTouchListener(listener);
}

void GamePause::show(bool shown) {
  setVisible(shown);
  menu->setEnabled(shown);
}

void GamePause::pause() {
  if (paused_ || (playing_ && !playing_())) return;
  paused_ = true;
  tuneWasPlaying_ = eng::audio().isBackgroundMusicPlaying();
  eng::director().pauseScene();
  eng::audio().pauseBackgroundMusic();
  show(true);
}

void GamePause::resume() {
  if (!paused_) return;
  paused_ = false;
  show(false);
  eng::audio().resumeBackgroundMusic();
  eng::director().resumeScene();
}

void GamePause::toggle() {
  if (paused_) resume();
  else pause();
}

bool GamePause::takesKey(const std::string& name) {
  if (name == "P") toggle();
  else if (name == "F1") pause();  // the key-help card comes over a game that waits
  else return false;
  return true;
}

void GamePause::onResume() {
  playClick();
  resume();
}

void GamePause::onHome() {
  if (home_) home_(tuneWasPlaying_);
}
