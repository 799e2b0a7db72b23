// A window leaves a frame that looks exactly like the one it shows unpresented, and presents
// again whenever anything about the picture may differ. (The window opens on the video driver
// the environment names: SDL's offscreen driver under ctest.)
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace {

std::unique_ptr<eng::Texture> square(SDL_Color c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  return eng::Texture::fromSurface(s, "square");
}

const eng::Color4B kNoTint{255, 255, 255, 255};

class WindowFrames : public ::testing::Test {
 protected:
  static constexpr int kW = 32, kH = 24;
  void SetUp() override {
    window_ = eng::makeSdlRenderer(eng::RenderMode::Window, {kW, kH}, "window frames test");
    if (!window_) GTEST_SKIP() << "no window here: " << SDL_GetError();
    red_ = square({230, 20, 20, 255});
  }
  // One frame of the red square at x, optionally read back before it ends.
  void frame(float x, std::vector<uint8_t>* read = nullptr) {
    window_->beginFrame();
    window_->drawTexture(red_.get(), {2, 0, 0, 2, x, 4}, {4, 4}, kNoTint, eng::BlendMode::Normal);
    if (read) {
      int w = 0, h = 0;
      EXPECT_TRUE(window_->readPixels(&w, &h, read));
    }
    window_->endFrame();
  }
  // The pixel at (x, y) from the lower left of a read frame.
  static uint8_t redAt(const std::vector<uint8_t>& rgba, int x, int y) {
    return rgba[(size_t(kH - 1 - y) * kW + size_t(x)) * 4];
  }
  std::unique_ptr<eng::Renderer> window_;
  std::unique_ptr<eng::Texture> red_;
};

TEST_F(WindowFrames, AnUnchangedFrameIsNotPresentedAgain) {
  frame(4);
  EXPECT_EQ(window_->framesPresented(), 1u);
  frame(4);
  frame(4);
  EXPECT_EQ(window_->framesPresented(), 1u);
  frame(5);  // moved by a pixel
  EXPECT_EQ(window_->framesPresented(), 2u);
  frame(5);
  EXPECT_EQ(window_->framesPresented(), 2u);
}

TEST_F(WindowFrames, AFrameReadBackIsDrawnInFull) {
  frame(4);
  std::vector<uint8_t> rgba;
  frame(4, &rgba);  // looks like the one on show, but a capture needs its pixels
  EXPECT_GT(redAt(rgba, 6, 6), 200);
  EXPECT_LT(redAt(rgba, 20, 6), 10);
  EXPECT_EQ(window_->framesPresented(), 2u);
}

TEST_F(WindowFrames, AFreedTextureOrAChangeOfPictureBringsAPresent) {
  frame(4);
  // A picture on show goes away (a label's new text): its address may come back as another.
  red_ = square({20, 230, 20, 255});
  frame(4);
  EXPECT_EQ(window_->framesPresented(), 2u);
  // Culling's leftovers count as nothing: a hidden quad more is still the same picture.
  window_->beginFrame();
  window_->drawTexture(red_.get(), {2, 0, 0, 2, 4, 4}, {4, 4}, kNoTint, eng::BlendMode::Normal);
  window_->drawRect({1, 0, 0, 1, 0, 0}, {kW, kH}, {0, 0, 0, 0});
  window_->endFrame();
  EXPECT_EQ(window_->framesPresented(), 2u);
}

TEST(OffscreenFrames, EveryFrameIsPresented) {
  auto r = eng::makeSdlRenderer(eng::RenderMode::Offscreen, {16, 16}, "offscreen frames test");
  if (!r) GTEST_SKIP() << "SDL's offscreen video driver cannot open here";
  for (int i = 0; i < 3; ++i) {
    r->beginFrame();
    r->drawRect({1, 0, 0, 1, 2, 2}, {4, 4}, {255, 0, 0, 255});
    r->endFrame();
  }
  EXPECT_EQ(r->framesPresented(), 3u);
}

}  // namespace
