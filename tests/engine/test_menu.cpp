// Menus of image items: select on touch began, fire on touch ended over the same item, and the
// rules that let taps through.
#include <gtest/gtest.h>

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "test_support.h"

using namespace eng;
using namespace enginetest;

namespace {

// Gives each test a running scene with one menu. Items are added through item(), touches enter
// through the engine, and `fired` lists the names of the items in the order they fired.
class MenuTest : public ::testing::Test, public HeadlessEngine {
 protected:
  void SetUp() override {
    // Both pictures must be on disk before item() loads them; the hit tests below count on their
    // size of 40 by 20.
    ASSERT_TRUE(writePng(resourceDir() + "/btn.png", 40, 20, 200));
    ASSERT_TRUE(writePng(resourceDir() + "/btn_on.png", 40, 20, 100));
    scene_ = runScene();
    menu_ = Menu::create();
    // With the menu at the origin, an item's position can be used directly as a touch point.
    menu_->setPosition(0, 0);
    scene_->addChild(menu_, 1);
  }
  // An item centred on (x, y) that counts its taps under `name`.
  MenuItemImage* item(const std::string& name, float x, float y) {
    // The name is captured by copy, because the string passed in may be a temporary that is gone
    // when the tap comes.
    MenuItemImage* i = MenuItemImage::create("btn.png", "btn_on.png", [this, name](Node*) { fired.push_back(name); });
    i->setPosition(x, y);
    menu_->addItem(i);
    return i;
  }
  void tap(Vec2 p) {
    engine().touchDown(p);
    engine().touchUp(p);
  }
  Scene* scene_ = nullptr;
  Menu* menu_ = nullptr;
  std::vector<std::string> fired;
};

TEST_F(MenuTest, ItemTakesTheSizeOfItsNormalImageAndTestsHitsInItsSpace) {
  MenuItemImage* a = item("a", 100, 100);
  EXPECT_EQ(a->getContentSize(), (Size{40, 20}));
  // Centred on (100, 100), the item covers x from 80 to 120 and y from 90 to 110, so these points
  // lie just inside and x = 121 just outside.
  EXPECT_TRUE(a->hitTest({81, 91}));
  EXPECT_TRUE(a->hitTest({119, 109}));
  EXPECT_FALSE(a->hitTest({121, 100}));
  // A quarter turn swaps the sides: x now runs from 90 to 110 and y from 80 to 120.
  a->setRotation(90);
  EXPECT_TRUE(a->hitTest({100, 119}));
  EXPECT_FALSE(a->hitTest({119, 100}));
}

TEST_F(MenuTest, SelectsOnBeganAndFiresOnEndedOverTheSameItem) {
  MenuItemImage* a = item("a", 100, 100);
  engine().touchDown({100, 100});
  EXPECT_TRUE(a->isSelected());
  EXPECT_FALSE(a->getNormalImage()->isVisible());
  EXPECT_TRUE(a->getSelectedImage()->isVisible());
  EXPECT_EQ(menu_->selectedItem(), a);
  EXPECT_TRUE(fired.empty()) << "nothing fires before the finger lifts";
  // The finger may lift at another point than it went down on, as long as that is still over the
  // item.
  engine().touchUp({105, 102});
  EXPECT_EQ(fired, (std::vector<std::string>{"a"}));
  EXPECT_FALSE(a->isSelected());
  EXPECT_TRUE(a->getNormalImage()->isVisible());
}

TEST_F(MenuTest, LeavingTheItemUnselectsAndComingBackSelectsAgain) {
  MenuItemImage* a = item("a", 100, 100);
  MenuItemImage* b = item("b", 200, 100);
  engine().touchDown({100, 100});
  // This point is the centre of b and well outside a, whose right edge is at 120.
  engine().touchMove({200, 100});
  EXPECT_FALSE(a->isSelected());
  EXPECT_FALSE(b->isSelected()) << "only the item the finger went down on takes part";
  engine().touchMove({101, 100});
  EXPECT_TRUE(a->isSelected());
  engine().touchUp({101, 100});
  // A second touch starts on a and ends over b; neither fires, so the list keeps the single entry
  // from the first touch.
  engine().touchDown({100, 100});
  engine().touchUp({200, 100});
  EXPECT_EQ(fired, (std::vector<std::string>{"a"})) << "ending over another item fires nothing";
  EXPECT_FALSE(a->isSelected());
}

TEST_F(MenuTest, FrontMostItemWinsWhereItemsOverlap) {
  item("under", 100, 100);
  MenuItemImage* over = item("over", 110, 100);
  // The items cover x from 80 to 120 and from 90 to 130, so 115 hits both and the order decides.
  tap({115, 100});
  // Order -1 moves "over" behind "under", which takes the next tap.
  menu_->reorderChild(over, -1);
  tap({115, 100});
  EXPECT_EQ(fired, (std::vector<std::string>{"over", "under"}));
}

TEST_F(MenuTest, DisabledOrHiddenMenusAndItemsPassTapsThrough) {
  MenuItemImage* a = item("a", 100, 100);
  int below = 0;
  auto l = TouchListener::create();
  // Counts the touches that get past the menu; returning false leaves them unclaimed.
  l->onTouchBegan = [&](Touch*) {
    ++below;
    return false;
  };
  scene_->addTouchListener(l);
  // Each case puts one obstacle in place, taps, and takes it away again, so the cases do not add
  // up.
  struct Case {
    const char* what;
    std::function<void()> set, unset;
  } cases[] = {
      {"disabled menu", [&] { menu_->setEnabled(false); }, [&] { menu_->setEnabled(true); }},
      {"disabled item", [&] { a->setEnabled(false); }, [&] { a->setEnabled(true); }},
      {"hidden menu", [&] { menu_->setVisible(false); }, [&] { menu_->setVisible(true); }},
      {"hidden item", [&] { a->setVisible(false); }, [&] { a->setVisible(true); }},
      {"hidden scene", [&] { scene_->setVisible(false); }, [&] { scene_->setVisible(true); }},
  };
  for (const auto& c : cases) {
    const int before = below;
    c.set();
    tap({100, 100});
    EXPECT_FALSE(a->isSelected()) << c.what;
    EXPECT_EQ(below, before + 1) << c.what << ": the tap goes to what lies below";
    c.unset();
  }
  EXPECT_TRUE(fired.empty());
  tap({100, 100});
  EXPECT_EQ(fired.size(), 1u);
  // One count from each of the five cases; the last tap reached the menu and added none.
  EXPECT_EQ(below, 5) << "a tap the menu takes is swallowed";
}

TEST_F(MenuTest, DisablingASelectedItemUnselectsItAndItNeverFires) {
  MenuItemImage* a = item("a", 100, 100);
  engine().touchDown({100, 100});
  // Disabled while the finger is still down, so the lift over the same spot must find nothing to
  // fire.
  a->setEnabled(false);
  EXPECT_FALSE(a->isSelected());
  engine().touchUp({100, 100});
  EXPECT_TRUE(fired.empty());
  // Selecting a disabled item directly has no effect either.
  a->selected();
  EXPECT_FALSE(a->isSelected());
}

TEST_F(MenuTest, MenuOpacityCascadesToTheItemImages) {
  MenuItemImage* a = item("a", 100, 100);
  menu_->setOpacity(128);
  EXPECT_EQ(a->getNormalImage()->getDisplayedOpacity(), 128);
  // The two opacities multiply: 128 * 128 / 255 is about 64.
  a->setOpacity(128);
  EXPECT_EQ(a->getSelectedImage()->getDisplayedOpacity(), 64);
}

TEST_F(MenuTest, CallbackMayReplaceTheSceneItIsIn) {
  // A weak pointer watches the scene without keeping it alive.
  std::weak_ptr<Node> oldScene = scene_->shared_from_this();
  // The callback runs inside an item of the scene it replaces, so that scene has to outlive the
  // tap.
  MenuItemImage* a = MenuItemImage::create("btn.png", "btn_on.png",
                                           [this](Node*) { director().replaceScene(Scene::create(), 0); });
  a->setPosition(100, 100);
  menu_->addItem(a);
  tap({100, 100});
  // The old scene still exists here, so the new one cannot have its address and comparing pointers
  // is enough.
  EXPECT_NE(director().getRunningScene(), scene_);
  EXPECT_FALSE(oldScene.expired()) << "freed only when the frame ends";
  frames(1);
  EXPECT_TRUE(oldScene.expired());
}

}  // namespace
