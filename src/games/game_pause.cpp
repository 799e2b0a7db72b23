#include "games/game_pause.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/host_bridge.h"
#include "app/navigation.h"
#include "app/text_outline.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/touch.h"

namespace {

constexpr eng::Color4B kDim{0, 0, 0, 160};
constexpr const char* kPanel = "chat/dialog.png";  // the room's dialog, as SwipeMe's "Replay ?"
constexpr eng::Color4B kTitleColour{255, 210, 2, 255};
constexpr const char* kTitleFont = "fonts/El_Abogado_Loco.ttf";
constexpr float kTitleSize = 32;  // in scale factors
constexpr const char* kClick = "sounds/touches/menu-selection-2.mp3";

// Where the card's parts sit on the panel, from its middle, in the panel's width and height.
constexpr float kTitleY = 0.17f;
constexpr float kButtonsY = -0.2f;
constexpr float kButtonsX = 0.25f;  // Home to the left, Resume to the right

void playClick() {
  if (GameManager::soundOn) eng::audio().playEffect(kClick);
}

}  // namespace

GamePause* GamePause::addTo(eng::Node* game, Playing playing) {
  auto* card = eng::make<GamePause>();
  card->playing_ = std::move(playing);
  if (!card->init()) return nullptr;
  game->addChild(card, kZOrder, kZOrder);
  return card;
}

bool GamePause::init() {
  if (!eng::Layer::init()) return false;
  const eng::Size screen = eng::director().getWinSize();
  const float W = screen.width, H = screen.height;
  const float s = std::min(W / 320, H / 480);

  dim = eng::LayerColor::create(kDim);
  addChild(dim, 0, 0);
  auto* panel = eng::Sprite::create(kPanel);
  const eng::Vec2 middle{W / 2, H / 2};
  panel->setPosition(middle);
  addChild(panel, 1, 1);
  const eng::Size p = panel->getContentSize();
  auto onPanel = [&](float x, float y) { return middle + eng::Vec2{x * p.width, y * p.height}; };

  title = eng::Label::createWithTTF("Paused", kTitleFont, kTitleSize * s);
  title->setTextColor(kTitleColour);
  outlineText(title, s);
  title->setPosition(onPanel(0, kTitleY));
  addChild(title, 2, 2);

  menu = eng::Menu::create();
  homeButton = eng::MenuItemImage::create("buttons/btn_home.png", "buttons/btn_home_tap.png",
                                          [this](eng::Node*) { onHome(); });
  homeButton->setPosition(onPanel(-kButtonsX, kButtonsY));
  menu->addItem(homeButton);
  resumeButton = eng::MenuItemImage::create("buttons/btn_resume.png", "buttons/btn_resume_tap.png",
                                            [this](eng::Node*) { onResume(); });
  resumeButton->setPosition(onPanel(kButtonsX, kButtonsY));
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
  playClick();
  HostBridge::showAd();
  // The game's tune ends with the game; the room does not hear it come back. A game without
  // a tune leaves as its own home button leaves it.
  if (tuneWasPlaying_) eng::audio().stopBackgroundMusic();
  goToScene("home");
}
