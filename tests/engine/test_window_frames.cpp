// A window leaves a frame that looks exactly like the one it shows unpresented, and presents
// again whenever anything about the picture may differ. (The window opens on the video driver
// the environment names: SDL's offscreen driver under ctest.)
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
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

// One step of a scene drawn straight with the renderer: a background, two overlapping pictures
// (their order swapped at one step, one tinted anew at another), a square that fades out at that
// step from the middle of the frame's pieces, and one that moves for a while.
void partialFrameScene(eng::Renderer& r, int step, eng::Texture* background, eng::Texture* soft) {
  const eng::Color4B white{255, 255, 255, 255};
  r.drawTexture(background, {1, 0, 0, 1, 0, 0}, {64, 48}, white, eng::BlendMode::Normal);
  const eng::Affine first{3, 0, 0, 3, 10.5f, 8}, second{3, 0, 0, 3, 14, 12.5f};
  const bool swapped = step >= 22;
  r.drawTexture(soft, swapped ? second : first, {4, 4}, white, eng::BlendMode::Normal);
  const eng::Color4B tint = step < 25 ? eng::Color4B{120, 255, 200, 255} : eng::Color4B{255, 120, 200, 255};
  r.drawTexture(soft, swapped ? first : second, {4, 4}, tint, eng::BlendMode::Normal);
  r.drawRect({1, 0, 0, 1, 50, 6}, {6, 6}, {250, 200, 0, uint8_t(step < 25 ? 200 : 0)});  // gone from the middle
  const float x = step < 12 ? 40 : 40 + 0.7f * float(std::min(step, 18) - 12);
  r.drawRect({1, 0, 0, 1, x, 30}, {5, 5}, {20, 40, 250, 255});
  if (step >= 28) r.drawRect({1, 0, 0, 1, 0, 0}, {64, 48}, {0, 0, 0, 90});  // all of it changes
}

std::unique_ptr<eng::Texture> shaded(int w, int h, Uint8 alpha) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = Uint8(255 * x / w);
      p[1] = Uint8(255 * y / h);
      p[2] = 90;
      p[3] = Uint8(alpha - (x + y) % 3 * 20);
    }
  return eng::Texture::fromSurface(s, "shaded");
}

std::unique_ptr<eng::Texture> oneColour(int w, int h, SDL_Color c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  return eng::Texture::fromSurface(s, "one colour");
}

// The pictures a scene draws with, one set a renderer.
struct ScenePictures {
  std::unique_ptr<eng::Texture> background = shaded(64, 48, 255), soft = shaded(4, 4, 200);
  std::unique_ptr<eng::Texture> panel = oneColour(8, 8, {0, 0, 0, 140});
};
using PartialScene = void (*)(eng::Renderer&, int step, ScenePictures&);

// Each step drawn whole by one renderer and as it ships (only where it changed) by another: the
// frames the second presents are the first's, pixel for pixel. Returns the second.
std::unique_ptr<eng::Renderer> drawBothWays(eng::RenderMode mode, PartialScene scene, int steps) {
  auto kept = eng::makeSdlRenderer(mode, {64, 48}, "partial frames test");
  auto reference = eng::makeSdlRenderer(eng::RenderMode::Offscreen, {64, 48}, "whole frames test");
  if (!kept || !reference) return nullptr;
  reference->setPartialRedraws(false);
  reference->setComposing(false);
  // Each renderer its own pictures: one picture's GPU copy lives on one renderer at a time.
  ScenePictures pictures, referencePictures;
  for (int step = 0; step < steps; ++step) {
    reference->beginFrame();
    scene(*reference, step, referencePictures);
    int w = 0, h = 0;
    std::vector<uint8_t> whole;
    EXPECT_TRUE(reference->readPixels(&w, &h, &whole));
    reference->endFrame();

    kept->beginFrame();
    scene(*kept, step, pictures);
    kept->endFrame();
    std::vector<uint8_t> shown(whole.size());
    EXPECT_EQ(SDL_RenderReadPixels(kept->sdl(), nullptr, SDL_PIXELFORMAT_ABGR8888, shown.data(), w * 4), 0);
    EXPECT_TRUE(shown == whole) << "step " << step;
  }
  return kept;
}

class PartialFrames : public ::testing::TestWithParam<eng::RenderMode> {};

TEST_P(PartialFrames, AFrameKeptBetweenPresentsIsRedrawnOnlyWhereItChangedAndComesOutTheSame) {
  auto kept = drawBothWays(
      GetParam(),
      [](eng::Renderer& r, int step, ScenePictures& p) {
        partialFrameScene(r, step, p.background.get(), p.soft.get());
      },
      32);
  if (!kept) GTEST_SKIP() << "no renderer here: " << SDL_GetError();
  if (kept->framesRedrawnInPart() == 0) GTEST_SKIP() << "this driver does not keep the frame between presents";
  // The square's steps, the swap, the fade; not the whole change. A frame that composes the
  // still pieces anew is drawn whole (on OpenGL the picture is taken from the output).
  EXPECT_GE(kept->framesRedrawnInPart() + kept->compositions(), 7u)
      << kept->framesRedrawnInPart() << " in part, " << kept->compositions() << " composed";
  EXPECT_GE(kept->framesFromComposite(), 5u);
}

// Two dimming panels of one colour, edge to edge, scroll down over the whole frame by uneven
// steps, a sprite riding on them; one panel is tinted, and for a while turned a little.
void scrollingPanelsScene(eng::Renderer& r, int step, ScenePictures& p) {
  const eng::Color4B white{255, 255, 255, 255};
  r.drawTexture(p.background.get(), {1, 0, 0, 1, 0, 0}, {64, 48}, white, eng::BlendMode::Normal);
  const float y = -30 + 1.37f * float(step);
  r.drawTexture(p.panel.get(), {8, 0, 0, 5, 0, y}, {8, 8}, {255, 255, 255, 175}, eng::BlendMode::Normal);
  const float turn = step >= 10 && step < 13 ? 0.02f : 0;
  r.drawTexture(p.panel.get(), {8, turn, -turn, 5, 0, y + 40}, {8, 8}, {255, 200, 255, 175}, eng::BlendMode::Normal);
  r.drawTexture(p.soft.get(), {3, 0, 0, 3, 20, y + 30}, {4, 4}, white, eng::BlendMode::Normal);
}

TEST_P(PartialFrames, PanelsOfOneColourScrollingOverTheFrameAreRedrawnOnlyAtTheirEdges) {
  auto kept = drawBothWays(GetParam(), scrollingPanelsScene, 24);
  if (!kept) GTEST_SKIP() << "no renderer here: " << SDL_GetError();
  if (!kept->keepsFrameBetweenPresents()) GTEST_SKIP() << "this driver does not keep the frame between presents";
  // Every step moves the panels' 64 x 80 pixels over the whole frame, yet only the first frame,
  // the one that composes the settled background and the four steps where the turned panel
  // differs need drawing whole.
  EXPECT_GE(kept->framesRedrawnInPart(), 16u) << kept->framesRedrawnInPart() << " of 24 in part";
}

// A board of faces of a few colours, each a body, two eyes and a mouth, some overlapping their
// neighbours, over a background; a line and a translucent bar over them.
void boardScene(eng::Renderer& r, const std::vector<std::unique_ptr<eng::Texture>>& pictures) {
  const eng::Color4B white{255, 255, 255, 255};
  r.drawTexture(pictures[0].get(), {1, 0, 0, 1, 0, 0}, {64, 48}, white, eng::BlendMode::Normal);
  for (int k = 0; k < 12; ++k) {
    const float x = 2 + float(k % 4) * 15.5f - (k == 5 ? 4 : 0), y = 2 + float(k / 4) * 15;
    const int colour = 1 + k % 3;
    r.drawTexture(pictures[size_t(colour)].get(), {3, 0, 0, 3, x, y}, {4, 4}, white, eng::BlendMode::Normal);
    r.drawTexture(pictures[4].get(), {1, 0, 0, 1, x + 2, y + 7}, {4, 4}, white, eng::BlendMode::Normal);
    r.drawTexture(pictures[4].get(), {1, 0, 0, 1, x + 6, y + 7}, {4, 4}, white, eng::BlendMode::Additive);
    r.drawRect({1, 0, 0, 1, x + 3, y + 2}, {5, 2}, {200, 30, 60, 230});
  }
  r.drawLine({1, 0, 0, 1, 0, 0}, {3, 3}, {60, 40}, {0.2f, 0.9f, 0.3f, 0.8f}, 2);
  r.drawRect({1, 0, 0, 1, 0, 40}, {64, 8}, {0, 0, 0, 120});
}

// The runs of one picture and blending a frame is made of, in its order, as the benchmarks' tap
// sees them before any is drawn.
struct RecordedRun {
  SDL_Texture* texture;
  int blend;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

void recordRun(void* runs, const eng::Texture*, SDL_Texture* texture, int blend, const SDL_Vertex* v, int nv,
               const int* idx, int ni) {
  static_cast<std::vector<RecordedRun>*>(runs)->push_back(
      {texture, blend, std::vector<SDL_Vertex>(v, v + nv), std::vector<int>(idx, idx + ni)});
}

TEST(FramePiecesDrawn, CallsOfPiecesDrawnOutOfOrderLeaveEveryPixelAsInOrder) {
  auto r = eng::makeSdlRenderer(eng::RenderMode::Offscreen, {64, 48}, "batched calls test");
  if (!r) GTEST_SKIP() << "no renderer here: " << SDL_GetError();
  std::vector<std::unique_ptr<eng::Texture>> pictures;
  pictures.push_back(shaded(64, 48, 255));
  for (Uint8 alpha : {230, 200, 170, 150}) pictures.push_back(shaded(4, 4, alpha));
  r->setComposing(false);
  std::vector<RecordedRun> runs;
  r->setBatchTap(&recordRun, &runs);
  r->beginFrame();
  boardScene(*r, pictures);
  int w = 0, h = 0;
  std::vector<uint8_t> batched;
  ASSERT_TRUE(r->readPixels(&w, &h, &batched));
  r->endFrame();
  r->setBatchTap(nullptr, nullptr);
  // The same frame straight with SDL: its runs one after another, in the order they were asked for.
  SDL_Renderer* sdl = r->sdl();
  SDL_RenderSetClipRect(sdl, nullptr);
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
  SDL_RenderClear(sdl);
  for (const RecordedRun& run : runs) {
    if (run.texture) SDL_SetTextureBlendMode(run.texture, SDL_BlendMode(run.blend));
    else SDL_SetRenderDrawBlendMode(sdl, SDL_BlendMode(run.blend));
    SDL_RenderGeometry(sdl, run.texture, run.vertices.data(), int(run.vertices.size()), run.indices.data(),
                       int(run.indices.size()));
  }
  std::vector<uint8_t> inOrder(batched.size());
  ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, inOrder.data(), w * 4), 0);
  EXPECT_TRUE(batched == inOrder);
  // The faces alternate their pictures, so their calls went out of order (twelve faces of three
  // colours, two eyes and a mouth each: runs of one piece).
  EXPECT_GE(runs.size(), 40u);
}

INSTANTIATE_TEST_SUITE_P(InAWindowAndOffscreen, PartialFrames,
                         ::testing::Values(eng::RenderMode::Window, eng::RenderMode::Offscreen), [](const auto& info) {
                           return info.param == eng::RenderMode::Window ? "Window" : "Offscreen";
                         });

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
