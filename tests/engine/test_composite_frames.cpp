// The composed picture in real frames: a scene of still layers with a piece moving beside them
// is drawn from the picture, and every frame, before and after one of its layers changes, has
// exactly the pixels of the same frame drawn piece by piece. A stale picture shows as a
// difference. Each case runs on the OpenGL renderer offscreen and in a window, and on SDL's
// software renderer.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "draw_support.h"
#include "engine/layer.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace {

using drawtest::World;

// A w x h picture whose colour and alpha change across it, so that filtering and blending show.
void writeShadedPng(const std::string& file, int w, int h, SDL_Color c, bool soft) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = Uint8(c.r * (x + 1) / w);
      p[1] = Uint8(c.g * (y + 1) / h);
      p[2] = c.b;
      p[3] = soft ? Uint8(40 + 215 * ((x + y) % 5) / 4) : 255;
    }
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

std::unique_ptr<eng::Texture> shadedTexture(int w, int h, SDL_Color c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 200));
  return eng::Texture::fromSurface(s, "sticker");
}

// "N pixels differ, by up to M" or "" when the frames are the same.
std::string compositeDiff(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  if (a.size() != b.size()) return "frames of different sizes";
  size_t pixels = 0;
  int largest = 0;
  for (size_t i = 0; i < a.size(); i += 4) {
    int d = 0;
    for (size_t c = 0; c < 4; ++c) d = std::max(d, std::abs(int(a[i + c]) - int(b[i + c])));
    pixels += d > 0;
    largest = std::max(largest, d);
  }
  return pixels ? std::to_string(pixels) + " pixels differ, by up to " + std::to_string(largest) : "";
}

// The still layers and the moving piece, as a scene holds them.
struct RoomParts {
  eng::Sprite *background, *sofa, *lamp, *mover, *bar, *panel, *sticker;
  std::unique_ptr<eng::Texture> stickerPicture;  // a picture of no file, as a label's
};

// A change to the scene from a given frame on (applied again at each later frame).
struct LayerChange {
  const char* name;
  std::function<void(RoomParts&, int sinceChange)> apply;
};

struct RendererKind {
  const char* name;
  eng::RenderMode mode;
  const char* driver;  // SDL's render driver hint, or "" for the one SDL picks
};

void PrintTo(const RendererKind& kind, std::ostream* out) { *out << kind.name; }
void PrintTo(const LayerChange& change, std::ostream* out) { *out << change.name; }

constexpr int kChangeAt = 12, kFrames = 26;

class CompositeFrames : public ::testing::TestWithParam<std::tuple<RendererKind, LayerChange>> {
 protected:
  void SetUp() override {
    const RendererKind& kind = std::get<0>(GetParam());
    if (*kind.driver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, kind.driver);
    world_ = std::make_unique<World>(kind.mode, eng::Size{64, 48});
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    if (!world_->engine().renderer()) GTEST_SKIP() << "no " << kind.name << " renderer here: " << SDL_GetError();
    writeShadedPng(world_->resource("bg.png"), 70, 52, {200, 180, 60, 255}, false);
    writeShadedPng(world_->resource("sofa.png"), 31, 17, {240, 60, 90, 255}, true);
    writeShadedPng(world_->resource("other.png"), 31, 17, {40, 220, 90, 255}, true);
    writeShadedPng(world_->resource("lamp.png"), 7, 11, {250, 250, 120, 255}, true);
    writeShadedPng(world_->resource("mover.png"), 9, 9, {30, 30, 250, 255}, true);
    writeShadedPng(world_->resource("bar.png"), 64, 6, {90, 200, 250, 255}, true);
    writeShadedPng(world_->resource("panel.png"), 40, 30, {250, 250, 250, 255}, true);
  }

  void build() {
    eng::Scene* scene = world_->scene();
    scene->removeAllChildren();
    p_.stickerPicture = shadedTexture(6, 6, {250, 120, 20, 255});
    auto add = [&](const char* file, eng::Vec2 at, int z) {
      eng::Sprite* s = eng::Sprite::create(file);
      s->setPosition(at);
      scene->addChild(s, z);
      return s;
    };
    p_.background = add("bg.png", {32, 24}, 0);
    p_.sofa = add("sofa.png", {30.5f, 20.5f}, 1);  // edges on pixel centres
    p_.lamp = eng::Sprite::create("lamp.png");
    p_.lamp->setPosition({4.5f, 12});
    p_.sofa->addChild(p_.lamp, 1);
    p_.sticker = eng::Sprite::createWithTexture(p_.stickerPicture.get());
    p_.sticker->setPosition({12, 40});
    scene->addChild(p_.sticker, 2);
    p_.mover = add("mover.png", {54, 6}, 3);
    p_.bar = add("bar.png", {32, 45}, 4);       // drawn after the mover, clear of it
    p_.panel = add("panel.png", {-30, 24}, 5);  // off the frame until it slides in
  }

  std::vector<uint8_t> frame() {
    eng::Renderer& r = *world_->engine().renderer();
    r.beginFrame();
    world_->scene()->visit(r, eng::Affine{}, 255);
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    EXPECT_TRUE(r.readPixels(&w, &h, &rgba));
    r.endFrame();
    return rgba;
  }

  // Every frame of the run: the mover creeps along the bottom, the change comes at kChangeAt.
  // The frames to check are drawn as the runtime draws them (from a composed picture, only where
  // they changed); the frames to check them against are drawn whole, piece by piece.
  std::vector<std::vector<uint8_t>> run(bool composing) {
    world_->engine().renderer()->setComposing(composing);
    world_->engine().renderer()->setPartialRedraws(composing);
    build();
    std::vector<std::vector<uint8_t>> frames;
    for (int k = 0; k < kFrames; ++k) {
      p_.mover->setPosition({54 - 0.75f * float(k), 6});
      if (k >= kChangeAt) std::get<1>(GetParam()).apply(p_, k - kChangeAt);
      frames.push_back(frame());
      if (k == kChangeAt - 1) composedBeforeChange_ = world_->engine().renderer()->framesFromComposite();
    }
    return frames;
  }

  std::unique_ptr<World> world_;
  RoomParts p_{};
  size_t composedBeforeChange_ = 0;
};

TEST_P(CompositeFrames, EveryFrameIsTheOneDrawnPieceByPiece) {
  const std::vector<std::vector<uint8_t>> composed = run(true);
  eng::Renderer& r = *world_->engine().renderer();
  EXPECT_GE(composedBeforeChange_, 2u) << "the still layers were never drawn from their picture";
  const size_t composedAtEnd = r.framesFromComposite();
  EXPECT_GT(composedAtEnd, composedBeforeChange_) << "no picture after the change";
  const std::vector<std::vector<uint8_t>> direct = run(false);
  EXPECT_EQ(r.framesFromComposite(), composedAtEnd);
  for (int k = 0; k < kFrames; ++k) EXPECT_EQ(compositeDiff(composed[k], direct[k]), "") << "frame " << k;
  EXPECT_NE(compositeDiff(direct[kChangeAt - 1], direct[kChangeAt]), "") << "the change shows in no pixel";
}

const RendererKind kRendererKinds[] = {
    {"OpenGLOffscreen", eng::RenderMode::Offscreen, ""},
    {"OpenGLWindow", eng::RenderMode::Window, ""},
    {"Software", eng::RenderMode::Offscreen, "software"},
};

const LayerChange kLayerChanges[] = {
    {"Opacity", [](RoomParts& p, int) { p.sofa->setOpacity(140); }},
    {"Position",
     [](RoomParts& p, int) {
       p.sofa->setPosition({31.5f, 20.5f});
     }},
    {"Visibility", [](RoomParts& p, int) { p.lamp->setVisible(false); }},
    {"Tint",
     [](RoomParts& p, int) {
       p.sofa->setColor({200, 120, 255});
     }},
    {"Picture", [](RoomParts& p, int) { p.sofa->setTexture("other.png"); }},
    {"ChildAdded",
     [](RoomParts& p, int since) {
       if (since > 0) return;
       eng::Sprite* second = eng::Sprite::create("lamp.png");
       second->setPosition({24, 10});
       p.sofa->addChild(second, 2);
     }},
    {"ChildRemoved",
     [](RoomParts& p, int since) {
       if (since == 0) p.lamp->removeFromParent();
     }},
    {"Order",
     [](RoomParts& p, int since) {
       if (since == 0) p.sofa->getParent()->reorderChild(p.sofa, -1);
     }},
    {"PanelSlidesOver", [](RoomParts& p, int since) { p.panel->setPositionX(-30 + 8 * float(std::min(since, 7))); }},
    {"FreedPictureReplaced",
     [](RoomParts& p, int since) {
       if (since > 0) return;
       // The picture goes away and another takes its place (a label's new text): the GPU copy's
       // address may come back for the new one.
       p.sticker->setTexture(static_cast<eng::Texture*>(nullptr));
       p.stickerPicture = shadedTexture(6, 6, {20, 200, 250, 255});
       p.sticker->setTexture(p.stickerPicture.get());
     }},
};

INSTANTIATE_TEST_SUITE_P(Changes, CompositeFrames,
                         ::testing::Combine(::testing::ValuesIn(kRendererKinds), ::testing::ValuesIn(kLayerChanges)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
