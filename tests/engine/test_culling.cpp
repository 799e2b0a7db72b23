// Culling: quads that cannot change a pixel never reach the GPU, opaque pictures go without
// blending, and the frame comes out byte for byte the same as when everything is drawn.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace {

// A w x h picture of one colour with the given alpha, except for one pixel of `oddAlpha`.
std::unique_ptr<eng::Texture> picture(int w, int h, SDL_Color c, Uint8 oddAlpha) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  // SDL_FillRect stores the value as it is and blends nothing, so the alpha asked for is the alpha
  // the pixels get.
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  // The odd pixel sits at the centre: (4, 4) in an 8 x 8 picture, (2, 2) in a 4 x 4 one. When
  // oddAlpha equals c.a the picture is uniform.
  SDL_Rect odd{w / 2, h / 2, 1, 1};
  SDL_FillRect(s, &odd, SDL_MapRGBA(s->format, c.r, c.g, c.b, oddAlpha));
  return eng::Texture::fromSurface(s, "picture");
}

// What went to SDL in one frame: the number of vertices per blend mode.
struct Sent {
  int vertices = 0, unblended = 0;
  // A plain function pointer carries no object, so the Sent to count into arrives through `self`.
  // The counts add up over the batches of a frame until draw() sets them back to zero.
  static void tap(void* self, const eng::Texture*, SDL_Texture*, int blend, const SDL_Vertex*, int n, const int*, int) {
    auto* sent = static_cast<Sent*>(self);
    sent->vertices += n;
    if (blend == SDL_BLENDMODE_NONE) sent->unblended += n;
  }
};

const eng::Color4B kWhite{255, 255, 255, 255};
// The scale stands on the diagonal and the offset in the last two places, so at(10, 10) puts an 8
// x 8 quad at 10..18 on both axes.
eng::Affine at(float x, float y, float sx = 1, float sy = 1) { return {sx, 0, 0, sy, x, y}; }

class Culling : public ::testing::Test {
 protected:
  static constexpr int kW = 64, kH = 48;
  void SetUp() override {
    renderer_ = eng::makeSdlRenderer(eng::RenderMode::Offscreen, {kW, kH}, "culling test");
    // The skip leaves SetUp here and keeps the test body from running, so no test meets a null
    // renderer.
    if (!renderer_) GTEST_SKIP() << "SDL's offscreen video driver cannot open here: " << SDL_GetError();
    renderer_->setBatchTap(&Sent::tap, &sent_);
    opaque_ = picture(8, 8, {200, 120, 40, 255}, 255);
    soft_ = picture(8, 8, {40, 120, 200, 160}, 0);
  }

  // Draws `frame` with culling on or off and returns its pixels; sent_ holds what went to SDL.
  template <class F>
  std::vector<uint8_t> draw(bool culling, F&& frame) {
    sent_ = {};
    renderer_->setCulling(culling);
    renderer_->beginFrame();
    frame(*renderer_);
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    // The pixels are read while the frame is still open. EXPECT and not ASSERT, because ASSERT
    // returns without a value and this function has to return the pixels.
    EXPECT_TRUE(renderer_->readPixels(&w, &h, &rgba));
    renderer_->endFrame();
    return rgba;
  }

  // Members are destroyed in reverse order, so the pictures go before the renderer.
  std::unique_ptr<eng::Renderer> renderer_;
  std::unique_ptr<eng::Texture> opaque_, soft_;
  Sent sent_;
};

TEST_F(Culling, QuadsThatChangeNoPixelAreLeftOut) {
  struct Case {
    const char* what;
    std::function<void(eng::Renderer&, eng::Texture*)> draw;
  };
  const std::vector<Case> cases = {
      {"a picture at opacity 0",
       [](eng::Renderer& r, eng::Texture* t) {
         r.drawTexture(t, at(10, 10), {8, 8}, {255, 255, 255, 0}, eng::BlendMode::Normal);
       }},
      {"an added picture at opacity 0",
       [](eng::Renderer& r, eng::Texture* t) {
         r.drawTexture(t, at(10, 10), {8, 8}, {255, 255, 255, 0}, eng::BlendMode::Additive);
       }},
      {"a colour layer at opacity 0",
       [](eng::Renderer& r, eng::Texture*) {
         r.drawRect(at(0, 0), {kW, kH}, {255, 0, 0, 0});
       }},
      {"left of the frame",
       [](eng::Renderer& r, eng::Texture* t) {
         // Covers x -8 to 0, so it touches the left edge without covering a pixel: the limit at
         // which a quad may be dropped. The next case is the same limit at x 64.
         r.drawTexture(t, at(-8, 10), {8, 8}, kWhite, eng::BlendMode::Normal);
       }},
      {"right of the frame",
       [](eng::Renderer& r, eng::Texture* t) {
         r.drawTexture(t, at(kW, 10), {8, 8}, kWhite, eng::BlendMode::Normal);
       }},
      {"below the frame, rotated",
       [](eng::Renderer& r, eng::Texture* t) {
         // No corner can get higher than 0.7 * 8 + 0.7 * 8 - 20 = -8.8, so the whole quad stays
         // under y 0 in spite of the rotation.
         r.drawTexture(t, {0.7f, -0.7f, 0.7f, 0.7f, 20, -20}, {8, 8}, kWhite, eng::BlendMode::Normal);
       }},
      {"above the frame",
       [](eng::Renderer& r, eng::Texture* t) {
         r.drawTexture(t, at(10, kH + 0.5f), {8, 8}, kWhite, eng::BlendMode::Normal);
       }},
      {"scaled to nothing",
       [](eng::Renderer& r, eng::Texture* t) {
         r.drawTexture(t, at(10, 10, 0, 1), {8, 8}, kWhite, eng::BlendMode::Normal);
       }},
      {"of no size",
       [](eng::Renderer& r, eng::Texture* t) {
         r.drawTexture(t, at(10, 10), {0, 8}, kWhite, eng::BlendMode::Normal);
       }},
      {"particles all transparent or outside",
       [](eng::Renderer& r, eng::Texture* t) {
         // `gone` lies inside the frame but is transparent, `away` is opaque but ends at x -12.
         // Quads of one batch have to be judged one by one for nothing to be left of it.
         eng::TexturedQuad gone{{{10, 10}, {18, 10}, {18, 18}, {10, 18}}, {255, 255, 255, 0}};
         eng::TexturedQuad away{{{-20, 10}, {-12, 10}, {-12, 18}, {-20, 18}}, kWhite};
         r.drawTextureQuads(t, {gone, away}, eng::BlendMode::Additive);
       }},
      {"a line drawn transparent",
       [](eng::Renderer& r, eng::Texture*) {
         r.drawPolyline(at(0, 0), {{2, 2}, {30, 30}}, {1, 0, 0, 0}, 3);
       }},
  };
  const std::vector<uint8_t> empty = draw(true, [](eng::Renderer&) {});
  for (const Case& c : cases) {
    for (eng::Texture* t : {opaque_.get(), soft_.get()}) {
      const std::vector<uint8_t> culled = draw(true, [&](eng::Renderer& r) { c.draw(r, t); });
      EXPECT_EQ(sent_.vertices, 0) << c.what;
      const std::vector<uint8_t> drawn = draw(false, [&](eng::Renderer& r) { c.draw(r, t); });
      // Shows that the zero above comes from culling and not from a call that sends nothing
      // anyway.
      EXPECT_GT(sent_.vertices, 0) << c.what << ": without culling it is drawn";
      EXPECT_EQ(culled, drawn) << c.what;
      EXPECT_EQ(culled, empty) << c.what;
    }
  }
}

TEST_F(Culling, WhatCanBeSeenIsDrawnAndTheFrameIsTheSame) {
  auto frame = [&](eng::Renderer& r) {
    // Scaled by 8 and 6, the 8 x 8 picture fills the 64 x 48 frame exactly, so the later quads are
    // blended over it.
    r.drawTexture(opaque_.get(), at(0, 0, kW / 8.0f, kH / 8.0f), {8, 8}, kWhite, eng::BlendMode::Normal);
    r.drawRect(at(0, 0), {kW, kH}, {0, 0, 0, 0});                                          // a hidden layer
    r.drawTexture(soft_.get(), at(-4, 30, 2, 2), {8, 8}, kWhite, eng::BlendMode::Normal);  // half outside
    r.drawTexture(opaque_.get(), at(20, 6, 2, 1.5f), {8, 8}, {255, 255, 255, 128}, eng::BlendMode::Normal);
    // The negative scale mirrors the picture: it reaches from x 30 back to 18. Its corners come in
    // reverse order, which must not make it count as empty or outside.
    r.drawTexture(opaque_.get(), at(30, 20, -1.5f, 2), {8, 8}, {90, 200, 255, 255}, eng::BlendMode::Normal);
    r.drawRect(at(40, 30), {12, 10}, {20, 220, 90, 255});
    r.drawRect(at(44, 2), {12, 10}, {220, 20, 90, 100});
    r.drawTexture(soft_.get(), {0.8f, 0.6f, -0.6f, 0.8f, 50, 20}, {8, 8}, kWhite, eng::BlendMode::Additive);
    r.drawPolyline(at(0, 0), {{2, 40}, {30, 44}, {60, 40}}, {1, 1, 0, 1}, 2);
  };
  const std::vector<uint8_t> culled = draw(true, frame);
  // Copied, because the next draw() clears sent_.
  const Sent withCulling = sent_;
  const std::vector<uint8_t> drawn = draw(false, frame);
  EXPECT_EQ(culled, drawn);
  EXPECT_LT(withCulling.vertices, sent_.vertices);  // the hidden layer was left out
  EXPECT_GT(withCulling.unblended, 0);              // the opaque background and rectangle
  EXPECT_EQ(sent_.unblended, 0);                    // without culling everything is blended
}

TEST_F(Culling, OnlyPicturesWithoutATransparentPixelCountAsOpaque) {
  EXPECT_TRUE(opaque_->isOpaque());
  EXPECT_FALSE(soft_->isOpaque());
  EXPECT_FALSE(picture(4, 4, {1, 2, 3, 255}, 254)->isOpaque());  // one pixel barely see-through
  // Shown opaque but half see-through, or added: blended as before.
  draw(true, [&](eng::Renderer& r) {
    // The picture itself is opaque, but the tint's alpha of 254 is not, so both have to be 255
    // before blending can be left out.
    r.drawTexture(opaque_.get(), at(4, 4), {8, 8}, {255, 255, 255, 254}, eng::BlendMode::Normal);
    r.drawTexture(opaque_.get(), at(20, 4), {8, 8}, kWhite, eng::BlendMode::Additive);
  });
  EXPECT_EQ(sent_.unblended, 0);
}

TEST_F(Culling, WaitingForTheDriverKeepsTheFrame) {
  auto frame = [&](eng::Renderer& r) {
    r.drawTexture(soft_.get(), at(10, 10, 3, 3), {8, 8}, kWhite, eng::BlendMode::Normal);
    // The wait falls between two draws: the picture before it must survive, and the
    // half-transparent rectangle after it must still blend over that picture.
    r.finish();
    r.drawRect(at(30, 5), {10, 10}, {250, 250, 0, 180});
  };
  // The two calls may be evaluated in either order; that does no harm, as each sets culling itself
  // and draws a whole frame.
  EXPECT_EQ(draw(true, frame), draw(false, frame));
}

}  // namespace
