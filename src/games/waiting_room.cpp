/*
 * Fills a layer handed in by the caller with a background, a title and one button, laid out from
 * the frame size. Tapping the button runs the leaving step, which flags a finished game and
 * changes scene.
 */
#include "games/waiting_room.h"

#include "app/GameManager.h"
#include "app/Navigation.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"

void buildWaitingRoom(eng::Layer* layer, const std::string& gameName) {
  const eng::Size screen = eng::director().getOpenGLView()->getFrameSize();
  // Art and text are sized for a width of 320: a frame 640 wide gives 2, so the title is set at
  // 72.
  const float scale = screen.width / 320;

  auto* background = eng::Sprite::create("bg/bg_common.jpg");
  background->setPosition(screen.width / 2, screen.height / 2);
  layer->addChild(background, 0, 0);

  auto* name = eng::Label::createWithTTF(gameName, "fonts/Handlee-Regular.ttf", 36 * scale);
  name->setAnchorPoint({0.5f, 0.5f});
  name->setPosition(screen.width / 2, 0.62f * screen.height);
  layer->addChild(name, 1, 1);

  auto* menu = eng::Menu::create();
  menu->setPosition(0, 0);
  auto* home = eng::MenuItemImage::create("games/common/btn_home.png", "games/common/btn_home_tapped.png",
                                          [](eng::Node*) { leaveWaitingRoom(); });
  home->setPosition(screen.width / 2, 0.35f * screen.height);
  menu->addItem(home);
  layer->addChild(menu, 2, 2);
}

// The flag is raised before the scene change, so it is already set when the room starts.
void leaveWaitingRoom() {
  if (GameManager::soundOn) eng::audio().playEffect("sounds/touches/menu-selection-2.mp3");
  GameManager::justFinishedPlayingGame = true;
  goToScene("home");
}
