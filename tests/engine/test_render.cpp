// Real drawing, offscreen: what lands in the frame's pixels, and frames written to picture files.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <cmath>
#include <cstdlib>

#include "draw_support.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace {

using drawtest::TempDir;
using drawtest::World;
namespace fs = std::filesystem;

struct Frame {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  // The pixel at world coordinates (x, y), origin at the lower left.
  eng::Color4B at(int x, int y) const {
    size_t i = (size_t(h - 1 - y) * size_t(w) + size_t(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
};

::testing::AssertionResult near(eng::Color4B got, eng::Color4B want, int tolerance = 3) {
  auto d = [](int a, int b) { return std::abs(a - b); };
  if (d(got.r, want.r) <= tolerance && d(got.g, want.g) <= tolerance && d(got.b, want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ") want ("
                                       << int(want.r) << "," << int(want.g) << "," << int(want.b) << ")";
}

const eng::Color4B kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// A texture whose left half is green and right half blue.
std::unique_ptr<eng::Texture> twoTone(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_Rect left{0, 0, w / 2, h}, right{w / 2, 0, w - w / 2, h};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  return eng::Texture::fromSurface(s, "two-tone");
}

class OffscreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_ = eng::makeSdlRenderer(eng::RenderMode::Offscreen, {64, 48}, "offscreen test");
    if (!renderer_) GTEST_SKIP() << "SDL's offscreen video driver cannot open here: " << SDL_GetError();
    renderer_->beginFrame();
  }
  Frame read() {
    Frame f;
    EXPECT_TRUE(renderer_->readPixels(&f.w, &f.h, &f.rgba));
    return f;
  }
  std::unique_ptr<eng::Renderer> renderer_;
};

TEST_F(OffscreenTest, RectanglesLandYUpFromTheLowerLeft) {
  renderer_->drawRect(eng::Affine{1, 0, 0, 1, 8, 4}, {16, 8}, kRed);
  Frame f = read();
  ASSERT_EQ(f.w, 64);
  ASSERT_EQ(f.h, 48);
  EXPECT_TRUE(near(f.at(16, 8), kRed));     // inside, near the bottom of the frame
  EXPECT_TRUE(near(f.at(16, 40), kBlack));  // the same column near the top
  EXPECT_TRUE(near(f.at(30, 8), kBlack));
  EXPECT_TRUE(near(f.at(2, 8), kBlack));
}

TEST_F(OffscreenTest, TexturesFollowMirroringAndRotation) {
  auto tex = twoTone(8, 8);
  // Mirrored by a negative x scale: blue comes out on the left.
  renderer_->drawTexture(tex.get(), eng::Affine{-2, 0, 0, 2, 20, 4}, {8, 8}, {255, 255, 255, 255},
                         eng::BlendMode::Normal);
  // A quarter turn clockwise (node rotation 90): the left (green) half ends up on top.
  renderer_->drawTexture(tex.get(), eng::Affine{0, -2, 2, 0, 40, 20}, {8, 8}, {255, 255, 255, 255},
                         eng::BlendMode::Normal);
  Frame f = read();
  EXPECT_TRUE(near(f.at(7, 12), kBlue));
  EXPECT_TRUE(near(f.at(14, 12), kGreen));
  EXPECT_TRUE(near(f.at(48, 16), kGreen));
  EXPECT_TRUE(near(f.at(48, 8), kBlue));
}

TEST_F(OffscreenTest, TintFlipsAndAdditiveBlending) {
  auto tex = twoTone(8, 8);
  renderer_->drawTexture(tex.get(), eng::Affine{2, 0, 0, 2, 0, 0}, {8, 8}, {255, 255, 255, 255}, eng::BlendMode::Normal,
                         /*flipX=*/true);
  renderer_->drawRect(eng::Affine{1, 0, 0, 1, 32, 0}, {16, 16}, kRed);
  renderer_->drawTexture(tex.get(), eng::Affine{2, 0, 0, 2, 32, 0}, {8, 8}, {255, 255, 255, 255},
                         eng::BlendMode::Additive);
  renderer_->drawTexture(tex.get(), eng::Affine{2, 0, 0, 2, 0, 24}, {8, 8}, {255, 255, 255, 128},
                         eng::BlendMode::Normal);
  Frame f = read();
  EXPECT_TRUE(near(f.at(3, 8), kBlue));                 // flipped
  EXPECT_TRUE(near(f.at(36, 8), {255, 255, 0, 255}));   // red + green
  EXPECT_TRUE(near(f.at(44, 8), {255, 0, 255, 255}));   // red + blue
  EXPECT_TRUE(near(f.at(3, 32), {0, 128, 0, 255}, 4));  // half transparent over black
}

TEST_F(OffscreenTest, PolylinesHaveTheirWidth) {
  renderer_->drawLine(eng::Affine{}, {4, 20}, {60, 20}, {1, 0, 0, 1}, 5);
  // A bent line: the joint is filled.
  renderer_->drawPolyline(eng::Affine{}, {{10, 35}, {30, 44}, {50, 35}}, {0, 1, 0, 1}, 5);
  Frame f = read();
  for (int dy : {-1, 0, 1}) EXPECT_TRUE(near(f.at(32, 20 + dy), kRed)) << dy;
  for (int dy : {-5, 5}) EXPECT_TRUE(near(f.at(32, 20 + dy), kBlack)) << dy;
  EXPECT_TRUE(near(f.at(30, 43), kGreen));
}

TEST(RenderTeardown, TexturesOutliveTheirRendererSafely) {
  auto tex = twoTone(4, 4);
  for (int round = 0; round < 2; ++round) {
    auto r = eng::makeSdlRenderer(eng::RenderMode::Offscreen, {16, 16}, "teardown");
    if (!r) GTEST_SKIP() << "SDL's offscreen video driver cannot open here";
    EXPECT_NE(tex->sdlTexture(r->sdl()), nullptr);  // uploaded again for each new renderer
    r->beginFrame();
    r->drawTexture(tex.get(), eng::Affine{}, {4, 4}, {255, 255, 255, 255}, eng::BlendMode::Normal);
    r->endFrame();
  }
  tex.reset();  // after its renderer went: must not touch the freed GPU copy
}

TEST(RenderModes, AWindowUsesTheDriverTheEnvironmentNames) {
  EXPECT_EQ(eng::makeSdlRenderer(eng::RenderMode::None, {16, 16}, "none"), nullptr);
  if (!eng::makeSdlRenderer(eng::RenderMode::Offscreen, {16, 16}, "first"))
    GTEST_SKIP() << "SDL's offscreen video driver cannot open here";
  // After an offscreen view, a window must not silently become offscreen too: with a driver
  // that does not exist, there is no window at all.
  const char* saved = std::getenv("SDL_VIDEODRIVER");
  std::string keep = saved ? saved : "";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  std::unique_ptr<eng::Renderer> window;
  {
    drawtest::StderrCapture quiet;
    window = eng::makeSdlRenderer(eng::RenderMode::Window, {16, 16}, "window");
  }
  if (saved) setenv("SDL_VIDEODRIVER", keep.c_str(), 1);
  else unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(window, nullptr);
  EXPECT_NE(eng::makeSdlRenderer(eng::RenderMode::Offscreen, {16, 16}, "again"), nullptr);
}

class ImageFiles : public ::testing::Test {
 protected:
  // A 4 x 2 picture: top row red, green, blue, white; bottom row black with rising alpha.
  std::vector<uint8_t> pixels() const {
    return {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255,
            0,   0, 0, 255, 0, 0,   0, 255, 0, 0, 0,   255, 0,   0,   0,   255};
  }
  static std::vector<uint8_t> load(const std::string& path, int* w, int* h) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return {};
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    *w = c->w;
    *h = c->h;
    std::vector<uint8_t> out;
    for (int y = 0; y < c->h; ++y) {
      auto* row = static_cast<uint8_t*>(c->pixels) + y * c->pitch;
      out.insert(out.end(), row, row + c->w * 4);
    }
    SDL_FreeSurface(c);
    return out;
  }
  size_t entries() const { return size_t(std::distance(fs::directory_iterator(dir_.path()), {})); }
  TempDir dir_;
};

TEST_F(ImageFiles, PngKeepsEveryPixel) {
  std::string path = dir_.path() + "/frame.png";
  ASSERT_TRUE(eng::saveImageFile(path, 4, 2, pixels()));
  int w = 0, h = 0;
  EXPECT_EQ(load(path, &w, &h), pixels());
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(entries(), 1u);  // no temporary file left behind
}

TEST_F(ImageFiles, JpegIsReadBackCloseToTheFrame) {
  for (const char* name : {"/shot.jpg", "/shot.JPEG"}) {
    std::vector<uint8_t> flat(32 * 16 * 4);
    for (size_t i = 0; i < flat.size(); i += 4) flat[i] = 200, flat[i + 1] = 40, flat[i + 2] = 90, flat[i + 3] = 255;
    std::string path = dir_.path() + name;
    ASSERT_TRUE(eng::saveImageFile(path, 32, 16, flat)) << name;
    int w = 0, h = 0;
    std::vector<uint8_t> back = load(path, &w, &h);
    ASSERT_EQ(back.size(), flat.size()) << name;
    EXPECT_TRUE(near({back[0], back[1], back[2], 255}, {200, 40, 90, 255}, 6)) << name;
  }
}

TEST_F(ImageFiles, FailuresReportFalseAndLeaveNoFile) {
  drawtest::StderrCapture quiet;
  EXPECT_FALSE(eng::saveImageFile(dir_.path() + "/no/such/folder/a.png", 4, 2, pixels()));
  EXPECT_FALSE(eng::saveImageFile(dir_.path() + "/picture.bmp", 4, 2, pixels()));
  EXPECT_FALSE(eng::saveImageFile(dir_.path() + "/short.png", 4, 4, pixels()));  // too few pixels
  EXPECT_FALSE(eng::saveImageFile(dir_.path() + "/empty.png", 0, 0, {}));
  fs::create_directories(dir_.path() + "/taken.png");  // the name is a folder
  EXPECT_FALSE(eng::saveImageFile(dir_.path() + "/taken.png", 4, 2, pixels()));
  EXPECT_EQ(entries(), 1u);  // only the folder made above
}

// A disk that fills up in the middle of a picture (a file-size limit stands in for it, even for
// a superuser) makes the write fail, and neither the picture nor its temporary file is left.
TEST_F(ImageFiles, FullDiskFailsAndLeavesNoFile) {
  std::vector<uint8_t> noisy(200 * 200 * 4);
  uint32_t x = 12345;
  for (uint8_t& b : noisy) b = uint8_t((x = x * 1103515245u + 12345u) >> 24);  // does not compress
  signal(SIGXFSZ, SIG_IGN);
  rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 4096;
  bool ok;
  {
    drawtest::StderrCapture quiet;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ok = eng::saveImageFile(dir_.path() + "/full.png", 200, 200, noisy);
    setrlimit(RLIMIT_FSIZE, &old);
  }
  signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(ok);
  EXPECT_EQ(entries(), 0u);
}

// The whole path: a scene drawn by the runtime offscreen, captured to a file.
TEST(OffscreenEngine, DrawsTheSceneAndCapturesIt) {
  World w(eng::RenderMode::Offscreen, {120, 80});
  if (!w.viewOpen()) GTEST_SKIP() << "SDL's offscreen video driver cannot open here";
  eng::LayerColor* red = eng::LayerColor::create(kRed, 40, 30);
  red->setPosition(10, 10);
  w.scene()->addChild(red);
  w.picture("faces/blue.png", 20, 20, {0, 0, 255, 255});
  eng::Sprite* blue = eng::Sprite::create("faces/blue.png");
  blue->setPosition(90, 60);  // centred there (anchor in the middle)
  w.scene()->addChild(blue);

  struct Result {
    bool called = false, ok = false;
    std::string path;
  };
  Result png, jpg, bad;
  auto into = [](Result* r) { return [r](bool ok, const std::string& path) { *r = {true, ok, path}; }; };
  w.engine().director().captureScreen(w.root() + "/shots/frame.png", into(&png));
  w.engine().director().captureScreen(w.root() + "/shots/frame.jpg", into(&jpg));
  drawtest::writeText(w.root() + "/blocker", "a file where a folder should be");
  Result climbing;
  {
    drawtest::StderrCapture log;
    w.engine().director().captureScreen(w.root() + "/blocker/frame.png", into(&bad));
    w.engine().director().captureScreen("/sdcard/../x.png", into(&climbing));
    w.engine().stepFrame(1.0 / 60);
    w.engine().stepFrame(1.0 / 60);
    const std::string text = log.take();
    EXPECT_NE(text.find("\"/sdcard/../x.png\" refused"), std::string::npos) << text;
  }
  ASSERT_TRUE(png.called && jpg.called && bad.called && climbing.called);
  EXPECT_TRUE(png.ok);
  EXPECT_TRUE(jpg.ok);
  EXPECT_FALSE(bad.ok);
  EXPECT_FALSE(climbing.ok);
  EXPECT_FALSE(fs::exists(w.root() + "/x.png"));

  SDL_Surface* shot = IMG_Load(png.path.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(shot);
  Frame f{rgba->w, rgba->h, {}};
  for (int y = 0; y < rgba->h; ++y) {
    auto* row = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch;
    f.rgba.insert(f.rgba.end(), row, row + rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  ASSERT_EQ(f.w, 120);
  ASSERT_EQ(f.h, 80);
  EXPECT_TRUE(near(f.at(30, 25), kRed));
  EXPECT_TRUE(near(f.at(90, 60), kBlue));
  EXPECT_TRUE(near(f.at(60, 5), kBlack));
  EXPECT_TRUE(near(f.at(30, 70), kBlack));
  SDL_Surface* jpeg = IMG_Load(jpg.path.c_str());
  ASSERT_NE(jpeg, nullptr);
  EXPECT_EQ(jpeg->w, 120);
  SDL_FreeSurface(jpeg);
}

}  // namespace
