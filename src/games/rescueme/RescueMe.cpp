// The RescueMe waiting room: the common background, the game's name and the home button.
#include "games/rescueme/RescueMe.h"

#include "app/GameManager.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "home/Home.h"

eng::Scene* RescueMe::createScene() {
  auto* scene = eng::Scene::create();
  if (auto* layer = RescueMe::create()) scene->addChild(layer);
  return scene;
}

RescueMe* RescueMe::create() {
  auto* layer = eng::make<RescueMe>();
  return layer->init() ? layer : nullptr;
}

bool RescueMe::init() {
  if (!eng::Layer::init()) return false;
  const eng::Size screen = eng::director().getOpenGLView()->getFrameSize();
  const float scale = screen.width / 320;

  auto* background = eng::Sprite::create("bg/bg_common.jpg");
  background->setPosition(screen.width / 2, screen.height / 2);
  addChild(background, 0, 0);

  auto* name = eng::Label::createWithTTF("RescueMe", "fonts/Handlee-Regular.ttf", 36 * scale);
  name->setAnchorPoint({0.5f, 0.5f});
  name->setPosition(screen.width / 2, 0.62f * screen.height);
  addChild(name, 1, 1);

  auto* menu = eng::Menu::create();
  menu->setPosition(0, 0);
  auto* home = eng::MenuItemImage::create("games/common/btn_home.png", "games/common/btn_home_tapped.png",
                                          [this](eng::Node*) { goHome(); });
  home->setPosition(screen.width / 2, 0.35f * screen.height);
  menu->addItem(home);
  addChild(menu, 2, 2);
  return true;
}

void RescueMe::goHome() {
  if (GameManager::soundOn) eng::audio().playEffect("sounds/touches/menu-selection-2.mp3");
  GameManager::justFinishedPlayingGame = true;
  eng::director().replaceScene(Home::createScene(), 1.0f);
}
