// The About page.
#include "screens/about.h"

#include "app/navigation.h"
#include "engine/action.h"
#include "engine/engine.h"
#include "engine/menu.h"
#include "engine/sprite.h"

// A failed base init ends the build before any child is added.
bool About::init() {
  using namespace eng::act;
  if (!SceneLayer::init()) return false;

  auto* background = eng::Sprite::create("bg/bg_common.jpg");
  background->setPosition(screenCenter);
  addChild(background, 0);

  auto* picture = eng::Sprite::create("about.png");
  // The picture's centre lies three quarters of its height below the top, which leaves a gap of a
  // quarter: on an 800 high screen a 400 high picture has its centre at 500 and its top edge at
  // 700.
  picture->setPosition(screenCenter.x, screenSize.height - 0.75f * picture->getContentSize().height);
  addChild(picture, 1);

  auto* home = eng::MenuItemImage::create("buttons/btn_home.png", "buttons/btn_home_tap.png",
                                          [this](eng::Node*) { goHome(); });
  home->setPosition(screenCenter.x, home->getContentSize().height);
  // The axes trade 0.96 and 1.04 each second, so a full pulse takes 2 s.
  home->runAction(repeatForever(seq(scaleTo(1.0f, 0.96f, 1.04f), scaleTo(1.0f, 1.04f, 0.96f))));
  auto* menu = eng::Menu::create();
  // With the menu at the origin, the button's position reads as screen coordinates.
  menu->setPosition(0, 0);
  menu->addItem(home);
  addChild(menu, kMenuTag, kMenuTag);
  return true;
}

void About::goHome() { goToScene("home"); }
