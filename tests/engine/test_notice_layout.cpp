// A notice's words wrap inside its box at every size, a path without spaces too; its box stands
// clear of the buttons under it; and a lasting notice (trouble that can lose progress) stays for
// its time counted from when it is first drawn, ahead of the ordinary ones waiting.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/button_boxes.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/notice_layer.h"
#include "engine/notice_layout.h"
#include "engine/renderer.h"
#include "test_support.h"

using namespace eng;
using namespace enginetest;

namespace {

// Ten units a byte: easy widths to reason about.
float tenPerByte(const std::string& s) { return 10.0f * float(s.size()); }

TEST(NoticeWrap, LinesBreakAtSpacesAndLongWordsAtTheirSeparators) {
  struct Case {
    std::string text;
    float widest;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Sound off", 200, {"Sound off"}},
      {"Sound off", 50, {"Sound", "off"}},
      {"Saved to ~/Pictures/Florbin/RescueMe-1.jpg", 150, {"Saved to", "~/Pictures/", "Florbin/", "RescueMe-1.jpg"}},
      // No separator where it fits: as many letters as fit.
      {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
      // A letter of several bytes is never cut.
      {"\xC3\xA9\xC3\xA9\xC3\xA9", 45, {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
      // A line narrower than one letter still holds one.
      {"ab", 5, {"a", "b"}},
      {"one\ntwo three", 60, {"one", "two", "three"}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrapToWidth(c.text, c.widest, tenPerByte), c.lines) << c.text;
}

TEST(NoticePlace, TheBoxIsRaisedJustClearOfTheButtonsItWouldCover) {
  const Size frame(320, 480), box(280, 50);
  struct Case {
    const char* what;
    std::vector<Rect> buttons;
    float bottom;
  };
  const Case cases[] = {
      {"nothing in the way", {}, 53},
      {"buttons beside and above, not under it", {{0, 0, 20, 20}, {10, 300, 60, 60}}, 53},
      // The result screen's three buttons along the bottom edge, the middle one the tallest.
      {"a row of buttons under it", {{5, 5, 60, 60}, {125, 2, 70, 72}, {255, 5, 60, 60}}, 80},
      {"buttons stacked", {{100, 40, 60, 60}, {100, 105, 60, 30}}, 141},
      // No clear place in the lower half: where it would be.
      {"a wall of buttons", {{0, 40, 320, 400}}, 53},
  };
  for (const Case& c : cases) EXPECT_EQ(clearBottom(frame, box, 53, 6, c.buttons), c.bottom) << c.what;
}

TEST(NoticeButtons, OnlyShownButtonsCountInWorldPlaces) {
  HeadlessEngine h;
  Scene* scene = h.runScene();
  Menu* menu = Menu::create();
  menu->setPosition(10, 20);
  scene->addChild(menu);
  auto* shown = MenuItemImage::create("", "");
  shown->setContentSize({40, 30});
  shown->setAnchorPoint({0, 0});
  shown->setPosition(5, 5);
  menu->addItem(shown);
  auto* hidden = MenuItemImage::create("", "");
  hidden->setContentSize({40, 30});
  hidden->setVisible(false);
  menu->addItem(hidden);
  const std::vector<Rect> boxes = buttonBoxes(scene);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_FLOAT_EQ(boxes[0].minX(), 15);
  EXPECT_FLOAT_EQ(boxes[0].minY(), 25);
  EXPECT_FLOAT_EQ(boxes[0].maxY(), 55);
  EXPECT_TRUE(buttonBoxes(nullptr).empty());
}

class LastingNotice : public ::testing::Test, public HeadlessEngine {
 protected:
  void SetUp() override { runScene(); }
  NoticeLayer& notices() { return engine().notices(); }
  // Runs `seconds` of frames; drawn ones or, as a window catching up, undrawn ones.
  void run(double seconds, bool draw) {
    for (long i = std::lround(seconds / kFrame); i > 0; --i) engine().stepFrame(kFrame, draw);
  }
};

TEST_F(LastingNotice, StaysItsTimeCountedFromItsFirstDrawnFrame) {
  notices().show("Sound off");
  notices().showLasting("Progress can't be saved: the data folder ~/data cannot be written");
  run(3, false);  // a window that is slow to show: nothing is drawn yet
  EXPECT_EQ(notices().showing(), "Progress can't be saved: the data folder ~/data cannot be written")
      << "the lasting notice goes ahead of the ordinary one and waits for its first frame";
  run(7.9, true);
  EXPECT_EQ(notices().showing(), "Progress can't be saved: the data folder ~/data cannot be written");
  EXPECT_GT(notices().opacity(), 0.0f);
  run(0.2, true);
  EXPECT_EQ(notices().showing(), "Sound off");
  run(2.1, true);
  EXPECT_EQ(notices().showing(), "");
}

// What the notice draws on a white frame: the game's own capture, the seen one and the box.
struct DrawnNotice {
  bool ready = false;
  Rect box;
  int w = 0, h = 0;
  std::vector<uint8_t> seen;
};

DrawnNotice drawNotice(Size frame, const std::string& text, const std::vector<Rect>& buttons) {
  DrawnNotice out;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  HeadlessEngine h(frame, [](EngineConfig& c, const std::string&) { c.render = RenderMode::Offscreen; });
  if (!h.engine().renderer()) return out;
  h.runScene()->addChild(LayerColor::create({255, 255, 255, 255}));
  NoticeStyle style;
  for (const char* folder : {"480x800", "320x480", "800x1280"}) {
    const auto font = std::filesystem::path(FLORBIN_TEST_RESOURCES) / folder / "fonts" /
                      "Excalibur Logotype Normal.ttf";
    if (std::filesystem::exists(font)) style.font = font.string();
  }
  if (style.font.empty()) return out;
  h.engine().notices().setStyle(style);
  h.engine().notices().setButtonsUnder([buttons] { return buttons; });
  h.engine().notices().show(text);
  h.frames(30);
  out.box = h.engine().notices().boxOnFrame(frame);
  Renderer* r = h.engine().renderer();
  r->beginFrame();
  h.director().getRunningScene()->visit(*r, Affine{}, 255);
  h.engine().notices().draw(*r, frame);
  out.ready = r->readPixels(&out.w, &out.h, &out.seen);
  r->endFrame();
  return out;
}

class NoticeAtEverySize : public ::testing::TestWithParam<Size> {};

TEST_P(NoticeAtEverySize, APathWrapsInsideTheBoxAndTheBoxClearsTheButtonsUnderIt) {
  const Size frame = GetParam();
  // The result screen's Home, Replay and Share along the bottom edge.
  const float b = frame.width / 5;
  const std::vector<Rect> buttons = {{0.05f * frame.width, 0.02f * frame.height, b, b},
                                     {frame.width / 2 - b / 2, 0.03f * frame.height, b, b},
                                     {0.95f * frame.width - b, 0.02f * frame.height, b, b}};
  const DrawnNotice n = drawNotice(frame, "Saved to ~/Pictures/Florbin/RescueMe-2027-01-03-2.jpg", buttons);
  if (!n.ready) GTEST_SKIP() << "no offscreen renderer or no baked font";
  EXPECT_GE(n.box.minX(), 0.04f * frame.width);
  EXPECT_LE(n.box.maxX(), 0.96f * frame.width);
  for (const Rect& button : buttons) EXPECT_GE(n.box.minY(), button.maxY()) << "clear of the buttons";
  EXPECT_LT(n.box.maxY(), frame.height / 2);
  // Not a pixel of ink outside the box: the frame there is the white scene.
  int outside = 0;
  for (int y = 0; y < n.h; ++y)
    for (int x = 0; x < n.w; ++x) {
      const float fy = float(n.h - 1 - y);
      if (n.box.containsPoint({float(x), fy}) || n.box.containsPoint({x + 1.0f, fy + 1})) continue;
      const uint8_t* p = &n.seen[(size_t(y) * size_t(n.w) + size_t(x)) * 4];
      if (p[0] != 255 || p[1] != 255 || p[2] != 255) ++outside;
    }
  EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(ThreeScreens, NoticeAtEverySize,
                         ::testing::Values(Size(320, 480), Size(480, 800), Size(800, 1280)), [](const auto& info) {
                           return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

}  // namespace
