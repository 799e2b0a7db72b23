// The pointer over menus (a desktop mouse, no button down): the item under it lights up at
// once, a named one shows its name in a tooltip after the pointer has rested half a second on
// it, a menu in front or a card that claims the pointer covers what lies behind, and a press,
// moving off or the menu going away puts the name away. Tooltips stay inside the frame.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/notice_layer.h"
#include "engine/sprite.h"
#include "engine/tooltip.h"
#include "engine/touch.h"
#include "test_support.h"

using namespace eng;
using namespace enginetest;

namespace {

// The game's baked rounded font, or "" when the resources are not baked.
std::string bakedFont() {
  const auto font = std::filesystem::path(FLORBIN_TEST_RESOURCES) / "480x800" / "fonts" /
                    "Excalibur Logotype Normal.ttf";
  return std::filesystem::exists(font) ? font.string() : "";
}

class MenuHover : public ::testing::Test, public HeadlessEngine {
 protected:
  void SetUp() override {
    ASSERT_TRUE(writePng(resourceDir() + "/btn.png", 40, 20, 200));
    ASSERT_TRUE(writePng(resourceDir() + "/btn_on.png", 40, 20, 100));
    NoticeStyle style;
    style.font = bakedFont();
    engine().notices().setStyle(style);
    scene_ = runScene();
    menu_ = addMenu(1);
  }
  Menu* addMenu(int z) {
    Menu* m = Menu::create();
    m->setPosition(0, 0);
    scene_->addChild(m, z);
    return m;
  }
  MenuItemImage* item(Menu* menu, const std::string& name, float x, float y) {
    MenuItemImage* i = MenuItemImage::create("btn.png", "btn_on.png", [](Node*) {});
    i->setPosition(x, y);
    i->setButtonName(name);
    menu->addItem(i);
    return i;
  }
  void hover(Vec2 p) { director().getTouchDispatcher().hover(director().getRunningScene(), p); }
  void wait(double seconds) { engine().advance(seconds); }
  // The tooltips on the scene now, by their text.
  std::vector<std::string> tooltips() {
    std::vector<std::string> out;
    for (const auto& child : scene_->getChildren())
      if (auto* tip = dynamic_cast<Tooltip*>(child.get())) out.push_back(tip->text());
    return out;
  }
  Scene* scene_ = nullptr;
  Menu* menu_ = nullptr;
};

TEST_F(MenuHover, TheItemUnderThePointerLightsUpAndItsNameShowsAfterHalfASecond) {
  MenuItemImage* games = item(menu_, "Games", 100, 100);
  MenuItemImage* food = item(menu_, "Food", 200, 100);
  hover({100, 100});
  EXPECT_TRUE(games->isHovered());
  EXPECT_FALSE(food->isHovered());
  wait(0.4);
  EXPECT_TRUE(tooltips().empty()) << "not before the pointer has rested";
  wait(0.15);
  EXPECT_EQ(tooltips(), (std::vector<std::string>{"Games"}));
  EXPECT_EQ(menu_->tooltip()->getLocalZOrder(), Menu::kTooltipZOrder);
  hover({104, 102});  // moving on the same item keeps it
  EXPECT_EQ(tooltips(), (std::vector<std::string>{"Games"}));
  hover({200, 100});
  EXPECT_FALSE(games->isHovered());
  EXPECT_TRUE(food->isHovered());
  EXPECT_TRUE(tooltips().empty()) << "the name goes with the pointer";
  wait(0.3);
  hover({300, 300});  // off every item before the delay
  wait(1.0);
  EXPECT_TRUE(tooltips().empty());
  EXPECT_FALSE(food->isHovered());
}

TEST_F(MenuHover, APressPutsTheNameAwayAndAnUnnamedItemOnlyLightsUp) {
  MenuItemImage* games = item(menu_, "Games", 100, 100);
  MenuItemImage* plain = item(menu_, "", 200, 100);
  hover({100, 100});
  wait(0.6);
  ASSERT_EQ(tooltips().size(), 1u);
  engine().touchDown({100, 100});
  EXPECT_TRUE(tooltips().empty());
  EXPECT_TRUE(games->isSelected());
  engine().touchUp({100, 100});
  hover({200, 100});
  wait(1.0);
  EXPECT_TRUE(plain->isHovered());
  EXPECT_TRUE(tooltips().empty());
}

TEST_F(MenuHover, AMenuInFrontOrAClaimingCardCoversWhatLiesBehind) {
  MenuItemImage* back = item(menu_, "Behind", 100, 100);
  Menu* front = addMenu(2);
  MenuItemImage* decoration = item(front, "", 100, 100);
  decoration->setEnabled(false);  // a picture of the front menu, as the chooser's dimmer
  hover({100, 100});
  wait(0.6);
  EXPECT_FALSE(back->isHovered());
  EXPECT_FALSE(decoration->isHovered()) << "a disabled picture covers but does not light up";
  EXPECT_TRUE(tooltips().empty());
  front->setEnabled(false);
  hover({100, 101});
  EXPECT_TRUE(back->isHovered()) << "a disabled menu covers nothing";

  auto* card = Layer::create();
  scene_->addChild(card, 5);
  auto claim = TouchListener::create();
  claim->onHover = [](Vec2, bool) { return true; };
  card->addTouchListener(claim);
  hover({100, 100});
  EXPECT_FALSE(back->isHovered()) << "the card claims the pointer";
}

TEST_F(MenuHover, NothingHappensWhileTheFingerIsDownOrTheMenuIsGone) {
  MenuItemImage* games = item(menu_, "Games", 100, 100);
  engine().touchDown({300, 300});
  hover({100, 100});
  EXPECT_FALSE(games->isHovered()) << "a held button is the finger, not the pointer";
  engine().touchUp({300, 300});
  hover({100, 100});
  wait(0.6);
  ASSERT_EQ(tooltips().size(), 1u);
  menu_->removeFromParent();
  EXPECT_TRUE(tooltips().empty()) << "the name leaves with its menu";
}

TEST(TooltipPlace, UnderTheButtonOrOverItAndAlwaysInsideTheFrame) {
  const Size frame(480, 800);
  const Size box(80, 24);
  const struct Case {
    Rect button;
    Rect expected;
  } cases[] = {
      {{200, 700, 60, 60}, {190, 672, 80, 24}},  // under, centred
      {{200, 10, 60, 40}, {190, 54, 80, 24}},    // no room under: over
      {{0, 700, 40, 60}, {0, 672, 80, 24}},      // at the left edge: moved in
      {{450, 700, 30, 60}, {400, 672, 80, 24}},  // at the right edge
      {{200, 0, 60, 800}, {190, 776, 80, 24}},   // taller than the frame: kept in
  };
  for (const Case& c : cases) {
    const Rect got = tooltipPlace(box, c.button, frame, 4);
    EXPECT_EQ(got.origin, c.expected.origin) << c.button.minX() << "," << c.button.minY();
    EXPECT_GE(got.minX(), 0);
    EXPECT_LE(got.maxX(), frame.width);
    EXPECT_GE(got.minY(), 0);
    EXPECT_LE(got.maxY(), frame.height);
  }
}

}  // namespace
