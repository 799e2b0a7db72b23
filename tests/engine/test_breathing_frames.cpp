// A board of breathing sprites redrawn only where it changed: each frame, drawn from the composed
// picture in parts (most of them together and unclipped, some under a clip), has exactly the
// pixels of the same frame drawn whole, piece by piece, while the sprites breathe at sub-pixel
// sizes, the board rises, sparkles play over a bar and a needle hangs past the top edge. On the
// OpenGL renderer offscreen and in a window, and on SDL's software renderer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace {

// A round, soft picture with a clear rim, as a bubble: magnified and blended it shows filtering.
std::unique_ptr<eng::Texture> bubblePicture(int size, SDL_Color c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ABGR8888);
  const float r = float(size) / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      const float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r) / r;
      p[0] = Uint8(c.r * (x + 1) / size);
      p[1] = Uint8(c.g * (y + 1) / size);
      p[2] = c.b;
      p[3] = d >= 1 ? 0 : Uint8(120 + 135 * (1 - d));
    }
  return eng::Texture::fromSurface(s, "bubble");
}

struct BoardPictures {
  std::unique_ptr<eng::Texture> background, bubble, needle, bar, sparkle;
};

BoardPictures boardPictures() {
  return {bubblePicture(40, {200, 190, 60, 255}), bubblePicture(11, {60, 200, 250, 255}),
          bubblePicture(6, {250, 80, 80, 255}), bubblePicture(96, {90, 250, 120, 255}),
          bubblePicture(5, {250, 250, 200, 255})};
}

constexpr int kBoardW = 128, kBoardH = 96, kBoardSteps = 40;
const eng::Color4B kBoardWhite{255, 255, 255, 255};

// One step: a background, a 5 x 3 board of bubbles each breathing in its own phase (rising a
// few pixels at steps 20 to 25), a needle past the top edge, sparkles over and under a bar.
void boardStep(eng::Renderer& r, int step, const BoardPictures& p) {
  r.drawTexture(p.background.get(), {3.2f, 0, 0, 2.4f, 0, 0}, {40, 40}, kBoardWhite, eng::BlendMode::Normal);
  const float rise = step < 20 ? 0 : 0.7f * float(std::min(step, 25) - 20);
  for (int k = 0; k < 15; ++k) {
    const float phase = float(step + 3 * k) * 0.4f;
    const float sx = 1.2f * (1 + 0.04f * std::sin(phase)), sy = 1.2f * (1 - 0.04f * std::sin(phase));
    const float cx = 16.3f + 22.0f * float(k % 5), cy = 26.6f + 18.0f * float(k / 5) + rise;
    r.drawTexture(p.bubble.get(), {sx, 0, 0, sy, cx - 5.5f * sx, cy - 5.5f * sy}, {11, 11}, kBoardWhite,
                  eng::BlendMode::Normal);
  }
  const float sway = 0.3f * float(step % 7);
  r.drawTexture(p.needle.get(), {2, 0, 0, 5, 60 + sway, 86}, {6, 6}, kBoardWhite, eng::BlendMode::Normal);
  for (int k = 0; k < 4; ++k) {
    const float x = 10 + 27.0f * float(k) + 0.45f * float(step), y = 2.5f + float((step + k) % 5);
    r.drawTexture(p.sparkle.get(), {1.3f, 0, 0, 1.3f, x, y}, {5, 5}, kBoardWhite, eng::BlendMode::Additive);
  }
  r.drawTexture(p.bar.get(), {1.3334f, 0, 0, 0.08f, 0, 0}, {96, 96}, kBoardWhite, eng::BlendMode::Normal);
}

struct BoardRenderer {
  const char* name;
  eng::RenderMode mode;
  const char* driver;  // SDL's render driver hint, or "" for the one SDL picks
};

void PrintTo(const BoardRenderer& kind, std::ostream* out) { *out << kind.name; }

std::unique_ptr<eng::Renderer> boardRenderer(const BoardRenderer& kind, const char* title) {
  if (*kind.driver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, kind.driver);
  auto r = eng::makeSdlRenderer(kind.mode, {kBoardW, kBoardH}, title);
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  return r;
}

class BreathingFrames : public ::testing::TestWithParam<BoardRenderer> {};

TEST_P(BreathingFrames, EveryFrameRedrawnInPartsIsTheOneDrawnWhole) {
  auto kept = boardRenderer(GetParam(), "breathing board test");
  auto reference = boardRenderer(GetParam(), "whole board test");
  if (!kept || !reference) GTEST_SKIP() << "no " << GetParam().name << " renderer here: " << SDL_GetError();
  reference->setPartialRedraws(false);
  reference->setComposing(false);
  // Each renderer its own pictures: one picture's GPU copy lives on one renderer at a time.
  const BoardPictures pictures = boardPictures(), referencePictures = boardPictures();
  for (int step = 0; step < kBoardSteps; ++step) {
    reference->beginFrame();
    boardStep(*reference, step, referencePictures);
    int w = 0, h = 0;
    std::vector<uint8_t> whole;
    ASSERT_TRUE(reference->readPixels(&w, &h, &whole));
    reference->endFrame();

    kept->beginFrame();
    boardStep(*kept, step, pictures);
    kept->endFrame();
    std::vector<uint8_t> shown(whole.size());
    ASSERT_EQ(SDL_RenderReadPixels(kept->sdl(), nullptr, SDL_PIXELFORMAT_ABGR8888, shown.data(), w * 4), 0);
    EXPECT_TRUE(shown == whole) << "step " << step;
  }
  if (kept->framesRedrawnInPart() == 0) GTEST_SKIP() << "this driver does not keep the frame between presents";
  EXPECT_GE(kept->framesFromComposite(), 20u);
  EXPECT_GE(kept->framesRedrawnInPart(), 20u);
  EXPECT_GE(kept->partsDrawnUnclipped(), 100u) << "the bubbles were not drawn in parts of their own";
}

const BoardRenderer kBoardRenderers[] = {
    {"OpenGLOffscreen", eng::RenderMode::Offscreen, ""},
    {"OpenGLWindow", eng::RenderMode::Window, ""},
    {"Software", eng::RenderMode::Offscreen, "software"},
};

INSTANTIATE_TEST_SUITE_P(Renderers, BreathingFrames, ::testing::ValuesIn(kBoardRenderers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
