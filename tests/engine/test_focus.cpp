// The keyboard focus over a scene's menus: which buttons it goes through (those a tap could
// reach: enabled, shown, on the frame, not under a card or a picture in front), their names,
// Tab and the arrows, a press that is the tap's own call-back, the ring only once a key was
// used, and the focus handed back when a card over it goes away.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/director.h"
#include "engine/focus.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/touch.h"
#include "test_support.h"

using namespace eng;
using namespace enginetest;

namespace {

// A game layer of its own class: the focus names its buttons "focusedroom/...".
class FocusedRoom : public Layer {
 public:
  static FocusedRoom* create() {
    FocusedRoom* r = make<FocusedRoom>();
    return r->init() ? r : nullptr;
  }
  void onKey(const std::string& name) override { keys.push_back(name); }
  bool playsWithKey(const std::string& name) const override { return name == playKey; }
  std::vector<std::string> keys;
  std::string playKey;
};

// A card laid over the room that claims every touch and the pointer while it shows.
class CoveringCard : public Layer {
 public:
  static CoveringCard* create() {
    CoveringCard* c = make<CoveringCard>();
    return c->init() ? c : nullptr;
  }
  bool init() override {
    if (!Layer::init()) return false;
    auto l = TouchListener::create();
    l->swallowTouches = true;
    l->onTouchBegan = [this](Touch*) { return isVisible(); };
    l->onHover = [this](Vec2, bool) { return isVisible(); };
    addTouchListener(l);
    return true;
  }
};

class FocusTest : public ::testing::Test, public HeadlessEngine {
 protected:
  FocusTest()
      : HeadlessEngine({480, 800},
                       [](EngineConfig& c, const std::string& temp) { c.tracePath = temp + "/trace.txt"; }) {}
  void SetUp() override {
    ASSERT_TRUE(writePng(resourceDir() + "/btn_wide.png", 60, 30, 200));
    ASSERT_TRUE(writePng(resourceDir() + "/btn_wide_on.png", 60, 30, 100));
    ASSERT_TRUE(writePng(resourceDir() + "/backdrop.png", 300, 200, 40));
    Scene* scene = runScene();
    room_ = FocusedRoom::create();
    scene->addChild(room_);
    menu_ = addMenu(room_, 1);
  }
  Menu* addMenu(Node* parent, int z) {
    Menu* m = Menu::create();
    m->setPosition(0, 0);
    parent->addChild(m, z);
    return m;
  }
  // A button at (x, y) whose tap writes `name` into taps_.
  MenuItemImage* button(Menu* menu, const std::string& name, float x, float y) {
    MenuItemImage* i = MenuItemImage::create("btn_wide.png", "btn_wide_on.png",
                                             [this, name](Node*) { taps_.push_back(name); });
    i->setPosition(x, y);
    i->setFocusName(name);
    menu->addItem(i);
    return i;
  }
  std::vector<std::string> names() { return engine().focus().names(); }
  std::string trace() {
    std::ifstream in(tempDir() + "/trace.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void tap(Vec2 p) {
    engine().touchDown(p);
    engine().touchUp(p);
  }
  FocusedRoom* room_ = nullptr;
  Menu* menu_ = nullptr;
  std::vector<std::string> taps_;
};

TEST_F(FocusTest, OnlyButtonsATapCouldReachTakeTheFocusInReadingOrder) {
  button(menu_, "right", 400, 700);
  button(menu_, "left", 80, 700);
  button(menu_, "below", 240, 300);
  button(menu_, "off", 240, 900);  // above the frame (a bar slid away)
  button(menu_, "disabled", 240, 500)->setEnabled(false);
  button(menu_, "hidden", 240, 400)->setVisible(false);
  MenuItemImage* picture = button(menu_, "picture", 100, 100);
  picture->setFocusable(false);                                           // a dialog's face that only keeps taps away
  menu_->addItem(MenuItemImage::create("btn_wide.png", "btn_wide.png"));  // no call-back: no button
  Menu* off = addMenu(room_, 2);
  button(off, "in-a-disabled-menu", 300, 200);
  off->setEnabled(false);
  EXPECT_EQ(names(), (std::vector<std::string>{"focusedroom/left", "focusedroom/right", "focusedroom/below"}));
}

TEST_F(FocusTest, ACardOverTheSceneKeepsTheFocusOnItsOwnButtons) {
  button(menu_, "games", 100, 700);
  CoveringCard* card = CoveringCard::create();
  room_->getParent()->addChild(card, 10);
  Menu* cardMenu = addMenu(card, 1);
  cardMenu->setFocusScope("card");
  button(cardMenu, "play", 240, 400);
  button(cardMenu, "close", 400, 600);
  EXPECT_EQ(names(), (std::vector<std::string>{"card/close", "card/play"}));
  card->setVisible(false);
  EXPECT_EQ(names(), (std::vector<std::string>{"focusedroom/games"}));
}

TEST_F(FocusTest, APictureInFrontCoversTheButtonsUnderItsMiddleOnly) {
  button(menu_, "under", 240, 400);
  button(menu_, "beside", 240, 700);
  Menu* dialog = addMenu(room_, 5);
  MenuItemImage* face = MenuItemImage::create("backdrop.png", "backdrop.png", [](Node*) {});
  face->setPosition(240, 420);
  face->setFocusable(false);
  dialog->addItem(face);
  button(dialog, "yes", 200, 380);
  EXPECT_EQ(names(), (std::vector<std::string>{"focusedroom/beside", "focusedroom/yes"}));
  // The same picture in the button's own menu, drawn over it, covers it as well; drawn under
  // it, it does not.
  face->removeFromParent();
  menu_->addItem(face);
  EXPECT_EQ(names(), (std::vector<std::string>{"focusedroom/beside", "focusedroom/yes"}));
  menu_->reorderChild(face, -1);
  EXPECT_EQ(names(), (std::vector<std::string>{"focusedroom/beside", "focusedroom/under", "focusedroom/yes"}));
}

TEST_F(FocusTest, NamesComeFromTheButtonNameOrThePictureAndRepeatsAreNumbered) {
  MenuItemImage* named = MenuItemImage::create("btn_wide.png", "btn_wide_on.png", [](Node*) {});
  named->setButtonName("Sound on/off");
  named->setPosition(80, 700);
  menu_->addItem(named);
  for (float x : {200.0f, 320.0f}) {
    MenuItemImage* plain = MenuItemImage::create("btn_wide.png", "btn_wide_on.png", [](Node*) {});
    plain->setPosition(x, 700);
    menu_->addItem(plain);
  }
  EXPECT_EQ(names(), (std::vector<std::string>{"focusedroom/sound-on-off", "focusedroom/wide", "focusedroom/wide-2"}));
}

TEST_F(FocusTest, TabAndTheArrowsMoveTheFocusAndTheTraceNamesEachMove) {
  button(menu_, "a", 80, 700);
  button(menu_, "b", 240, 700);
  button(menu_, "c", 80, 300);
  Focus& f = engine().focus();
  EXPECT_FALSE(f.shown());
  engine().keyPressed("Tab");
  EXPECT_EQ(f.focusedName(), "focusedroom/a");
  EXPECT_TRUE(f.shown());
  engine().keyPressed("Tab");
  engine().keyPressed("Tab");
  engine().keyPressed("Tab");  // round to the first
  EXPECT_EQ(f.focusedName(), "focusedroom/a");
  engine().keyPressed("BackTab");
  EXPECT_EQ(f.focusedName(), "focusedroom/c");
  engine().keyPressed("Up");
  EXPECT_EQ(f.focusedName(), "focusedroom/a");
  EXPECT_FALSE(f.move(FocusDirection::Left)) << "nothing lies left of the first";
  engine().keyPressed("Right");
  EXPECT_EQ(f.focusedName(), "focusedroom/b");
  const std::string t = trace();
  EXPECT_NE(t.find("focus \"focusedroom/a\"\n"), std::string::npos) << t;
  size_t moves = 0;
  for (size_t at = t.find("focus "); at != std::string::npos; at = t.find("focus ", at + 1)) ++moves;
  EXPECT_EQ(moves, 7u) << "one line each time the focus moves, none when it stays:\n" << t;
  EXPECT_EQ(room_->keys, (std::vector<std::string>{"Tab", "Tab", "Tab", "Tab", "BackTab", "Up", "Right"}))
      << "the layers hear every key, as before there was a focus";
}

TEST_F(FocusTest, AKeyALayerPlaysWithIsTheLayersAndTheFocusStaysPut) {
  button(menu_, "a", 80, 700);
  button(menu_, "b", 240, 700);
  engine().keyPressed("Tab");
  for (const char* key : {"Left", "Right", "Up", "Down", "Return", "Space"}) {
    SCOPED_TRACE(key);
    room_->keys.clear();
    room_->playKey = key;
    engine().keyPressed(key);
    EXPECT_EQ(room_->keys, (std::vector<std::string>{key}));
    EXPECT_EQ(engine().focus().focusedName(), "focusedroom/a");
    EXPECT_TRUE(taps_.empty());
  }
  room_->playKey = "Left";
  room_->keys.clear();
  engine().keyPressed("Left");
  engine().keyPressed("Tab");  // Tab is never a layer's
  EXPECT_EQ(engine().focus().focusedName(), "focusedroom/b");
  engine().keyPressed("Right");  // and a key the layer does not play with is the focus's too
  EXPECT_EQ(engine().focus().focusedName(), "focusedroom/b");
  EXPECT_EQ(room_->keys, (std::vector<std::string>{"Left", "Tab", "Right"}));
}

TEST_F(FocusTest, ReturnAndSpacePressTheFocusedButtonOnceTheRingShows) {
  button(menu_, "a", 80, 700);
  button(menu_, "b", 240, 700);
  engine().keyPressed("Return");
  EXPECT_TRUE(taps_.empty()) << "the first press only shows where the focus is";
  EXPECT_EQ(engine().focus().focusedName(), "focusedroom/a");
  engine().keyPressed("Return");
  engine().keyPressed("Tab");
  engine().keyPressed("Space");
  EXPECT_EQ(taps_, (std::vector<std::string>{"a", "b"}));
  // A touch puts the ring away; the next press shows it again before pressing.
  tap({10, 10});
  EXPECT_FALSE(engine().focus().shown());
  engine().keyPressed("Space");
  EXPECT_EQ(taps_.size(), 2u);
  EXPECT_TRUE(engine().focus().shown());
  // A layer that plays with Space (a game's cursor) still lets the player press the button the
  // ring shows on, and has the key alone once the ring is put away by a key it plays with.
  room_->playKey = "Space";
  room_->keys.clear();
  engine().keyPressed("Space");
  EXPECT_EQ(taps_.size(), 3u);
  EXPECT_TRUE(room_->keys.empty());
  room_->playKey = "Left";
  engine().keyPressed("Left");
  EXPECT_FALSE(engine().focus().shown());
  room_->playKey = "Space";
  engine().keyPressed("Space");
  EXPECT_EQ(taps_.size(), 3u);
  EXPECT_EQ(room_->keys, (std::vector<std::string>{"Left", "Space"}));
}

TEST_F(FocusTest, AKeyPressDoesWhatATapOnTheButtonDoes) {
  // The same trace by a tap and by a key: the button's call-back and nothing else.
  std::vector<std::string> heard;
  MenuItemImage* item = MenuItemImage::create("btn_wide.png", "btn_wide_on.png",
                                              [&heard](Node* sender) { heard.push_back(sender ? "sender" : "none"); });
  item->setPosition(240, 400);
  menu_->addItem(item);
  tap({240, 400});
  engine().keyPressed("Tab");
  engine().keyPressed("Return");
  EXPECT_EQ(heard, (std::vector<std::string>{"sender", "sender"}));
  EXPECT_FALSE(item->isSelected());
}

TEST_F(FocusTest, AButtonThatGoesAwayHandsTheFocusBackToTheOneBefore) {
  button(menu_, "games", 100, 700);
  button(menu_, "food", 300, 700);
  engine().keyPressed("Tab");
  engine().keyPressed("Tab");
  CoveringCard* card = CoveringCard::create();
  room_->getParent()->addChild(card, 10);
  Menu* cardMenu = addMenu(card, 1);
  cardMenu->setFocusScope("card");
  button(cardMenu, "play", 240, 400);
  frames(1);
  EXPECT_EQ(engine().focus().focusedName(), "card/play");
  card->removeFromParent();
  frames(1);
  EXPECT_EQ(engine().focus().focusedName(), "focusedroom/food");
  // A card whose button is marked to go first takes the focus there.
  CoveringCard* pause = CoveringCard::create();
  room_->getParent()->addChild(pause, 10);
  Menu* pauseMenu = addMenu(pause, 1);
  pauseMenu->setFocusScope("pause");
  button(pauseMenu, "home", 100, 400);
  button(pauseMenu, "resume", 300, 400)->setFocusFirst(true);
  frames(1);
  EXPECT_EQ(engine().focus().focusedName(), "pause/resume");
  // A new scene starts with no button focused until a key asks.
  Scene* next = Scene::create();
  director().replaceScene(next);
  frames(1);
  EXPECT_EQ(engine().focus().focusedName(), "");
  EXPECT_EQ(engine().focus().focused(), nullptr);
}

TEST_F(FocusTest, NothingMovesWhileNoKeyIsUsed) {
  button(menu_, "a", 80, 700);
  tap({80, 700});
  frames(5);
  EXPECT_FALSE(engine().focus().shown());
  EXPECT_EQ(engine().focus().focusedName(), "");
  EXPECT_EQ(trace().find("focus"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(FocusTest, TheRingIsDrawnOnlyOnceAKeyWasUsedAndGoesWithATouch) {
  button(menu_, "a", 80, 700);
  RectRecorder r;
  auto drawn = [&] {
    director().render(r);
    return r.drawCalls();
  };
  const size_t plain = drawn();
  engine().keyPressed("Tab");
  EXPECT_EQ(drawn(), plain + 2) << "the halo and the golden rim";
  tap({400, 100});
  EXPECT_EQ(drawn(), plain);
}

TEST(FocusRing, StandsClearOfTheButtonAndGrowsWithTheFrame) {
  const Rect button(100, 200, 60, 30);
  for (Size frame : {Size{320, 480}, Size{480, 800}, Size{800, 1280}, Size{1000, 600}}) {
    const Rect ring = FocusRing::ringBox(button, frame);
    const float rim = FocusRing::rimWidth(frame);
    EXPECT_GE(rim, 2.0f);
    EXPECT_LE(ring.minX(), button.minX() - 2 * rim) << frame.width;
    EXPECT_GE(ring.maxY(), button.maxY() + 2 * rim) << frame.width;
    EXPECT_EQ(ring.size.width, std::round(ring.size.width)) << "whole pixels";
  }
  EXPECT_LT(FocusRing::rimWidth({320, 480}), FocusRing::rimWidth({800, 1280}));
  // A button at the top right corner keeps its ring inside the frame.
  const Rect corner = FocusRing::ringBox(Rect(420, 740, 60, 60), {480, 800});
  EXPECT_EQ(corner.maxX(), 480);
  EXPECT_EQ(corner.maxY(), 800);
  EXPECT_LT(corner.minX(), 420);
}

}  // namespace
