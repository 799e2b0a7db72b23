// Notices over every scene: one after the other for their time with a fade, never taking a
// touch, traced with the trace's quoting, seen in the frame but not in the game's own capture,
// and legible on light and dark scenes at the three screen sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/layer.h"
#include "engine/notice_layer.h"
#include "engine/touch.h"
#include "engine/trace.h"
#include "test_support.h"

using namespace eng;
using namespace enginetest;

namespace {

// What an observer saw: each notice with the time it appeared.
struct NoticeAppearance {
  std::string text;
  // Seconds of engine time, not of the wall clock.
  double at;
  bool operator==(const NoticeAppearance&) const = default;
};

// Runs a scene and records each notice when it appears, not when it is queued, so tests can
// compare the times of appearance. Time advances only through frames, which makes those times
// repeatable.
class NoticeTest : public ::testing::Test, public HeadlessEngine {
 protected:
  void SetUp() override {
    runScene();
    notices().setObserver([this](const std::string& text) { seen.push_back({text, engine().time()}); });
  }
  NoticeLayer& notices() { return engine().notices(); }
  // Frames until `t` seconds of the engine's time.
  void until(double t) {
    while (engine().time() + 1e-9 < t) frames(1);
  }
  std::vector<NoticeAppearance> seen;
};

TEST_F(NoticeTest, NoticesAppearOneAfterAnotherForTheirTime) {
  notices().show("Sound off");
  notices().show("Music off");
  EXPECT_EQ(notices().showing(), "") << "a notice appears with the next frame";
  frames(1);
  EXPECT_EQ(notices().showing(), "Sound off");
  // The count leaves out the notice on screen.
  EXPECT_EQ(notices().waiting(), 1u);
  until(1.9);
  EXPECT_EQ(notices().showing(), "Sound off");
  until(2.1);
  EXPECT_EQ(notices().showing(), "Music off");
  // The second notice appears about 2.02 s in and lasts two seconds, so by 4.5 s the screen is
  // empty again.
  until(4.5);
  EXPECT_EQ(notices().showing(), "");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].text, "Sound off");
  EXPECT_NEAR(seen[0].at, kFrame, 1e-9);
  EXPECT_EQ(seen[1].text, "Music off");
  EXPECT_NEAR(seen[1].at - seen[0].at, 2.0, 1e-6) << "the next one comes as the first has gone";
}

TEST_F(NoticeTest, EachFadesInAndOut) {
  notices().show("Music on");
  frames(1);
  const double start = engine().time();
  // The opacity rises in a straight line over 0.15 s and falls over the last 0.35 s of the two
  // seconds: 0.1 / 0.15 is 0.667, and at 1.8 s there is 0.2 / 0.35 = 0.571 left. Each moment is a
  // whole number of frames after the start. One that fell between frames would be sampled late,
  // and a single frame changes the fade-in by 0.11, far more than the tolerance.
  const std::pair<double, float> moments[] = {{0.0, 0.0f}, {0.1, 0.667f}, {0.15, 1.0f},
                                              {1.0, 1.0f}, {1.65, 1.0f},  {1.8, 0.571f}};
  for (const auto& [after, opacity] : moments) {
    until(start + after);
    EXPECT_NEAR(notices().opacity(), opacity, 0.03f) << after << " s after it appeared";
  }
  until(start + 2.0);
  EXPECT_EQ(notices().opacity(), 0.0f);
}

TEST_F(NoticeTest, RepeatsAndEmptyTextsAreNotQueuedAndTheQueueIsBounded) {
  notices().show("Sound off");
  frames(1);
  notices().show("Sound off");  // the one on screen
  notices().show("");
  EXPECT_EQ(notices().waiting(), 0u);
  notices().show("Sound on");
  notices().show("Sound on");  // the last one waiting
  // This text is accepted although it is on screen, because the last one waiting is now "Sound
  // on". A new text is compared with the end of the queue first.
  notices().show("Sound off");
  EXPECT_EQ(notices().waiting(), 2u);
  // Neighbouring texts differ, so only the bound can refuse one. With the two already waiting, 22
  // are offered, so the limit has to be 22 or less for this check to hold.
  for (int i = 0; i < 20; ++i) notices().show("notice " + std::to_string(i));
  EXPECT_EQ(notices().waiting(), NoticeLayer::kMostWaiting);
}

TEST_F(NoticeTest, WaitWhileTheFrameLoopIsStopped) {
  notices().show("Saved");
  frames(30);
  director().stopAnimation();  // the game in the background
  // Ten seconds' worth of frames, five times a notice's life, must not count while the loop is
  // stopped.
  frames(600);
  EXPECT_EQ(notices().showing(), "Saved");
  director().startAnimation();
  // The notice has now been up for 90 counted frames, or 1.5 s. The 40 after that bring it to
  // about 2.17 s, past its two seconds.
  frames(60);
  EXPECT_EQ(notices().showing(), "Saved");
  frames(40);
  EXPECT_EQ(notices().showing(), "");
}

TEST_F(NoticeTest, TouchesGoToTheSceneWhileANoticeShows) {
  auto listener = TouchListener::create();
  int began = 0, ended = 0;
  // Counts the touch and returns true, which claims it; without the claim the listener would not
  // get the end of the touch.
  listener->onTouchBegan = [&](Touch*) { return ++began > 0; };
  listener->onTouchEnded = [&](Touch*) { ++ended; };
  Layer* layer = Layer::create();
  director().getRunningScene()->addChild(layer);
  layer->addTouchListener(listener);
  notices().show("Music on");
  // A third of a second is past the fade-in, so the notice is fully up when it is touched.
  frames(20);
  const Rect box = notices().boxOnFrame({480, 800});
  engine().touchDown({box.midX(), box.midY()});
  engine().touchUp({box.midX(), box.midY()});
  EXPECT_EQ(began, 1);
  EXPECT_EQ(ended, 1);
}

TEST(NoticeTrace, EachNoticeIsALineWithItsTextQuoted) {
  // The trace path has to be in the configuration before the engine starts, so this test makes its
  // own engine instead of using the fixture.
  HeadlessEngine h({480, 800}, [](EngineConfig& c, const std::string& temp) { c.tracePath = temp + "/trace.txt"; });
  h.runScene();
  h.engine().notices().show("Saved to \"Pictures\"\\Florbin\nnext");
  h.frames(1);
  // The engine is still alive here, so the lines must reach the file without waiting for shutdown.
  std::ifstream in(h.tempDir() + "/trace.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The notice is stamped 0.017, one frame of 1/60 s, because it is traced when it appears and not
  // when show() is called at time zero.
  EXPECT_EQ(lines, (std::vector<std::string>{"0.000 scene Scene",
                                             "0.017 notice \"Saved to \\\"Pictures\\\"\\\\Florbin\\nnext\""}));
}

TEST(TraceQuoting, QuotesEscapesAndControlCharactersStayOnOneLine) {
  // Quotes and backslashes get a backslash, newline and tab their short forms, and other control
  // characters two hex digits. The bytes of accented letters pass through unchanged. In the bell
  // case the space after \x07 also ends the C++ escape, which would otherwise swallow any hex
  // digits that followed.
  const std::pair<std::string, std::string> cases[] = {
      {"Sound off", "\"Sound off\""},
      {"", "\"\""},
      {"a \"b\"", "\"a \\\"b\\\"\""},
      {"back\\slash", "\"back\\\\slash\""},
      {"two\nlines\tand a tab", "\"two\\nlines\\tand a tab\""},
      {std::string("bell\x07 and \x7f"), "\"bell\\x07 and \\x7f\""},
      {"Résumé ~/Pictures", "\"Résumé ~/Pictures\""},
  };
  for (const auto& [text, quoted] : cases) EXPECT_EQ(quotedTraceText(text), quoted) << text;
}

// ---- drawing ----

// The game's baked rounded font, or "" when the resources are not baked.
std::string noticeTestFont() {
  // The first folder that has the font wins, so one baked size is enough for the drawing tests at
  // each screen size.
  for (const char* folder : {"480x800", "320x480", "800x1280"}) {
    const auto font = std::filesystem::path(FLORBIN_TEST_RESOURCES) / folder / "fonts" /
                      "Excalibur Logotype Normal.ttf";
    if (std::filesystem::exists(font)) return font.string();
  }
  return "";
}

struct NoticePicture {
  int w = 0, h = 0;
  // Four bytes per pixel in the order red, green, blue, alpha, top row first, with no padding
  // between rows.
  std::vector<uint8_t> rgba;
  bool read(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    // This format fixes the order of the bytes in memory on any machine, which luminance() relies
    // on. The loaded surface is freed before the result is checked, so a failed conversion does
    // not leak it.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    w = s->w;
    h = s->h;
    rgba.resize(size_t(w) * size_t(h) * 4);
    // Rows are copied one at a time because a surface's pitch may be larger than its width times
    // four.
    for (int y = 0; y < h; ++y)
      std::copy_n(static_cast<const uint8_t*>(s->pixels) + y * s->pitch, size_t(w) * 4, &rgba[size_t(y) * w * 4]);
    SDL_FreeSurface(s);
    return true;
  }
  // The relative luminance (0 to 1, as for web contrast) of the pixel at (x, y), origin lower left.
  double luminance(int x, int y) const {
    // Turns y upside down, since the first stored row is the top one: y = 0 reads row h - 1. The
    // caller must keep x and y inside the picture.
    const uint8_t* p = &rgba[(size_t(h - 1 - y) * size_t(w) + size_t(x)) * 4];
    auto lin = [](uint8_t c) {
      const double v = c / 255.0;
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * lin(p[0]) + 0.7152 * lin(p[1]) + 0.0722 * lin(p[2]);
  }
};

// The order of the arguments does not matter. White against black gives 1.05 / 0.05 = 21, equal
// colours give 1, and the added 0.05 keeps a black pixel from dividing by zero.
double noticeContrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// A frame of the given size and background colour with one notice up, captured both ways.
class NoticeFrames {
 public:
  NoticeFrames(Size frame, Color4B background, const std::string& text) {
    // Must come before the engine starts video. The last argument of 0 keeps a driver already
    // chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine_ = std::make_unique<HeadlessEngine>(
        frame, [](EngineConfig& c, const std::string&) { c.render = RenderMode::Offscreen; });
    // Without a renderer the constructor stops early and ready stays false, which the tests assert
    // on first.
    if (!engine_->engine().renderer()) return;
    engine_->runScene()->addChild(LayerColor::create(background));
    NoticeStyle style;
    style.font = noticeTestFont();
    engine_->engine().notices().setStyle(style);
    engine_->engine().notices().show(text);
    engine_->frames(30);  // well past the fade-in
    box = engine_->engine().notices().boxOnFrame(frame);
    const std::string game = engine_->tempDir() + "/game.png", seen = engine_->tempDir() + "/seen.png";
    int written = 0;
    // Counts successful captures in a local variable held by reference, so both callbacks have to
    // run during the two frames stepped below, before the constructor returns.
    auto done = [&](bool ok, const std::string&) { written += ok ? 1 : 0; };
    engine_->director().captureScreen(game, done);
    engine_->director().captureSeenScreen(seen, done);
    engine_->frames(2);
    ready = written == 2 && gameCapture.read(game) && seenCapture.read(seen);
  }
  // Check this before using the pictures; they may be empty while it is false.
  bool ready = false;
  // In frame pixels with the origin at the lower left, the same coordinates luminance() takes.
  Rect box;
  NoticePicture gameCapture, seenCapture;

 private:
  std::unique_ptr<HeadlessEngine> engine_;
};

class NoticeDrawing : public ::testing::TestWithParam<Size> {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running at all.
    if (noticeTestFont().empty()) GTEST_SKIP() << "the game's fonts are not baked";
  }
};

TEST_P(NoticeDrawing, IsSeenInTheFrameButNotInTheGamesOwnCapture) {
  const Size frame = GetParam();
  NoticeFrames f(frame, {255, 255, 255, 255}, "Sound off");
  ASSERT_TRUE(f.ready) << "an offscreen renderer is needed";
  bool gameAllWhite = true;
  // Alpha is compared too, so the capture must be fully opaque as well as white.
  for (uint8_t byte : f.gameCapture.rgba) gameAllWhite = gameAllWhite && byte == 255;
  EXPECT_TRUE(gameAllWhite) << "the game's capture holds the scene alone";
  // A font size is a twentieth of the shorter side, 24 pixels on a 480 by 800 frame. Sampling 0.4
  // of that inside the left edge hits the box's padding rather than a letter.
  const float fontSize = std::min(frame.width, frame.height) / 20;
  const int x = int(f.box.minX() + 0.4f * fontSize), y = int(f.box.midY());
  EXPECT_LT(f.seenCapture.luminance(x, y), 0.05) << "the box is dark";
  EXPECT_GT(f.seenCapture.luminance(int(f.box.midX()), int(f.box.maxY()) + 3), 0.99) << "above the box, the scene";
}

TEST_P(NoticeDrawing, ALongNoticeWrapsInsideItsBoxNearTheBottomAndReadsOnAnyScene) {
  const Size frame = GetParam();
  const std::string text = "Your old progress file was damaged and kept as settings.sqlite.damaged-1; starting fresh";
  // The lightest and the darkest scene bracket every other: the box lets a little of it through.
  for (Color4B background : {Color4B{255, 255, 255, 255}, Color4B{0, 0, 0, 255}}) {
    NoticeFrames f(frame, background, text);
    ASSERT_TRUE(f.ready) << "an offscreen renderer is needed";
    // Names the background in a failure message: 255 for the white scene, 0 for the black one.
    SCOPED_TRACE(int(background.r));
    EXPECT_GE(f.box.minX(), 0.04f * frame.width);
    EXPECT_LE(f.box.maxX(), 0.96f * frame.width);
    EXPECT_NEAR(f.box.minY(), 0.11f * frame.height, 1.0f);
    EXPECT_LT(f.box.maxY(), 0.45f * frame.height);
    // The box's fill, just inside its left edge, and the brightest ink within it.
    const float fontSize = std::min(frame.width, frame.height) / 20;
    const double fill = f.seenCapture.luminance(int(f.box.minX() + 0.4f * fontSize), int(f.box.midY()));
    double ink = 0;
    // Both start at the far ends, so if no pixel counts as ink the difference is negative and the
    // check for several lines fails.
    int inkTop = 0, inkBottom = frame.height;
    // The two-pixel inset leaves out the box's edges, where pixels blended with a white scene
    // could pass for ink.
    for (int y = int(f.box.minY()) + 2; y < int(f.box.maxY()) - 2; ++y)
      for (int x = int(f.box.minX()) + 2; x < int(f.box.maxX()) - 2; ++x) {
        const double l = f.seenCapture.luminance(x, y);
        ink = std::max(ink, l);
        if (noticeContrast(l, fill) > 3) inkTop = std::max(inkTop, y), inkBottom = std::min(inkBottom, y);
      }
    // 4.5 is the usual minimum contrast for body text on the web.
    EXPECT_GE(noticeContrast(ink, fill), 4.5) << "light letters on the dark box";
    EXPECT_GT(inkTop - inkBottom, 1.5f * fontSize) << "the text takes more than one line";
    // Nothing of the notice outside its box: the frame there is the scene's own colour.
    const double scene = f.gameCapture.luminance(2, 2);
    EXPECT_NEAR(f.seenCapture.luminance(int(f.box.minX()) - 3, int(f.box.midY())), scene, 1e-3);
    EXPECT_NEAR(f.seenCapture.luminance(int(f.box.midX()), int(f.box.minY()) - 3), scene, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeScreens, NoticeDrawing,
                         ::testing::Values(Size(320, 480), Size(480, 800), Size(800, 1280)), [](const auto& info) {
                           // The casts give names such as 480x800; a float would print with a dot,
                           // which googletest does not allow in a test name.
                           return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

}  // namespace
