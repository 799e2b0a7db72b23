// Offscreen frames: one that looks exactly like the frame the back buffer holds is presented
// without drawing anything, and the driver never holds more than its few frames of drawing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace offscreen_pacing {

constexpr int kW = 40, kH = 30;

std::unique_ptr<eng::Texture> square(SDL_Color c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  return eng::Texture::fromSurface(s, "square");
}

// A backdrop, a picture and a square that moves from `step` 3 on.
void scene(eng::Renderer& r, eng::Texture* picture, int step) {
  const eng::Color4B white{255, 255, 255, 255};
  r.drawRect({1, 0, 0, 1, 0, 0}, {kW, kH}, {30, 60, 90, 255});
  r.drawTexture(picture, {2, 0, 0, 2, 6, 4}, {4, 4}, white, eng::BlendMode::Normal);
  const float x = step < 3 ? 20 : 20 + float(step - 2);
  r.drawRect({1, 0, 0, 1, x, 12}, {5, 5}, {250, 200, 0, 180});
}

std::vector<uint8_t> frame(eng::Renderer& r, eng::Texture* picture, int step) {
  r.beginFrame();
  scene(r, picture, step);
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  EXPECT_TRUE(r.readPixels(&w, &h, &rgba));
  r.endFrame();
  return rgba;
}

uint32_t pixelAt(const std::vector<uint8_t>& rgba, int x, int y) {
  const size_t i = (size_t(y) * kW + size_t(x)) * 4;
  return uint32_t(rgba[i]) << 24 | uint32_t(rgba[i + 1]) << 16 | uint32_t(rgba[i + 2]) << 8 | rgba[i + 3];
}

}  // namespace offscreen_pacing

using namespace offscreen_pacing;

TEST(OffscreenPacing, AFrameLikeTheOneHeldIsPresentedWithoutDrawing) {
  auto r = eng::makeSdlRenderer(eng::RenderMode::Offscreen, {kW, kH}, "kept frames test");
  if (!r) GTEST_SKIP() << "no renderer here: " << SDL_GetError();
  auto picture = square({200, 40, 40, 255});
  frame(*r, picture.get(), 5);
  const std::vector<uint8_t> first = frame(*r, picture.get(), 0);  // the square moved
  if (r->framesRedrawnInPart() == 0) GTEST_SKIP() << "this driver does not keep the frame between presents";
  EXPECT_EQ(frame(*r, picture.get(), 0), first);
  const size_t kept = r->framesKept();
  EXPECT_EQ(kept, 1u);

  // A mark left in the back buffer behind the runtime's back stays through a frame like the
  // last: nothing of it was drawn again.
  SDL_SetRenderDrawColor(r->sdl(), 255, 0, 255, 255);
  const SDL_Rect mark{1, 1, 1, 1};
  SDL_RenderFillRect(r->sdl(), &mark);
  const std::vector<uint8_t> same = frame(*r, picture.get(), 1);
  EXPECT_EQ(r->framesKept(), kept + 1);
  EXPECT_EQ(pixelAt(same, 1, 1), 0xff00ffffu);
  EXPECT_EQ(pixelAt(same, 30, 25), pixelAt(first, 30, 25));
  SDL_SetRenderDrawColor(r->sdl(), 30, 60, 90, 255);  // the backdrop again
  SDL_RenderFillRect(r->sdl(), &mark);

  // A frame that changes is drawn, and a frame whose picture was freed is drawn whole.
  auto reference = eng::makeSdlRenderer(eng::RenderMode::Offscreen, {kW, kH}, "whole frames test");
  ASSERT_TRUE(reference);
  reference->setPartialRedraws(false);
  auto referencePicture = square({200, 40, 40, 255});
  for (int step = 2; step < 6; ++step) {
    const std::vector<uint8_t> drawn = frame(*r, picture.get(), step),
                               whole = frame(*reference, referencePicture.get(), step);
    EXPECT_TRUE(drawn == whole) << "step " << step;
  }
  EXPECT_EQ(r->framesKept(), kept + 2);  // steps 1 and 2 look like step 0
  picture = square({200, 40, 40, 255});  // the same pieces, but the old picture is gone
  const std::vector<uint8_t> afresh = frame(*r, picture.get(), 5);
  EXPECT_EQ(r->framesKept(), kept + 2);
  EXPECT_EQ(afresh, frame(*reference, referencePicture.get(), 5));
}

TEST(OffscreenPacing, TheDriverHoldsNoMoreFramesThanItMay) {
  auto r = eng::makeSdlRenderer(eng::RenderMode::Offscreen, {kW, kH}, "pacing test");
  if (!r) GTEST_SKIP() << "no renderer here: " << SDL_GetError();
  auto picture = square({20, 200, 40, 255});
  const size_t limit = size_t(r->framesInFlight());
  size_t most = 0;
  for (int step = 0; step < 60; ++step) {
    r->beginFrame();
    scene(*r, picture.get(), 3 + step % 15);
    r->endFrame();
    most = std::max(most, r->framesQueued());
  }
  EXPECT_LE(most, limit);
  r->finish();
  EXPECT_EQ(r->framesQueued(), 0u);
}
