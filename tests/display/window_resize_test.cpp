// What a window shows on a real X display (a virtual one: tests/program/on_virtual_display.sh)
// when it is resized between frames: the picture the X server holds for the window, read back
// after each frame, is the frame at the window's new size, whether the frame was redrawn whole
// or only where it changed, moving or at rest. A software OpenGL driver keeps the frame between
// presents and sizes its buffer to the window only after a present: a frame drawn for the new
// size into a buffer of the old one shows shifted or cut off, and the frames redrawn in part
// after it build on that.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/renderer.h"

// Last: Xlib's macros (None, Bool, Status) would rename words in the headers above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr int kFrameW = 40, kFrameH = 30;
constexpr uint32_t kBackground = 0x3c78b4, kSquare = 0xe6c814, kBar = 0x000000;

// The scene at a step: a background over the whole frame and a square that moves along until
// step `restFrom`, then stays put (frames like the one shown, which a window does not present).
struct Scene {
  int restFrom = 1 << 30;
  float squareX(int step) const { return float(4 + std::min(step, restFrom)); }
  void draw(eng::Renderer& r, int step) const {
    r.drawRect({1, 0, 0, 1, 0, 0}, {kFrameW, kFrameH}, {0x3c, 0x78, 0xb4, 255});
    r.drawRect({1, 0, 0, 1, squareX(step), 10}, {6, 6}, {0xe6, 0xc8, 0x14, 255});
  }
  // The colour the window's pixel (x, y from the top left) should show, in a window of w x h
  // pixels whose sides are a whole multiple of the frame's (bars beside or above it).
  uint32_t expected(int step, int x, int y, int w, int h) const {
    const int scale = std::min(w / kFrameW, h / kFrameH);
    const int left = (w - kFrameW * scale) / 2, top = (h - kFrameH * scale) / 2;
    const int fx = x - left, fy = y - top;
    if (fx < 0 || fy < 0 || fx >= kFrameW * scale || fy >= kFrameH * scale) return kBar;
    const float wx = (float(fx) + 0.5f) / float(scale), wy = float(kFrameH) - (float(fy) + 0.5f) / float(scale);
    const float sx = squareX(step);
    return wx > sx && wx < sx + 6 && wy > 10 && wy < 16 ? kSquare : kBackground;
  }
};

class WindowResize : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_ = eng::makeSdlRenderer(eng::RenderMode::Window, {kFrameW, kFrameH}, "window resize test");
    ASSERT_TRUE(renderer_) << "no window on this display: " << SDL_GetError();
    window_ = SDL_RenderGetWindow(renderer_->sdl());
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window_, &wm) && wm.subsystem == SDL_SYSWM_X11)
        << "this test reads the window from an X server";
    display_ = wm.info.x11.display;
    xwindow_ = wm.info.x11.window;
  }

  // Resizes the window as the game does when it puts it back where it was, and hears of it as
  // the game's loop does, at the start of a step.
  void resize(int w, int h) {
    SDL_SetWindowSize(window_, w, h);
    SDL_PumpEvents();
    int nowW = 0, nowH = 0;
    SDL_GetWindowSize(window_, &nowW, &nowH);
    ASSERT_EQ(nowW, w);
    ASSERT_EQ(nowH, h);
  }

  void frame(const Scene& scene, int step) {
    SDL_PumpEvents();
    renderer_->beginFrame();
    scene.draw(*renderer_, step);
    renderer_->endFrame();
  }

  // Anything that reads the window's buffer after a present (here: the whole back buffer).
  void readBuffer() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_->sdl(), &w, &h);
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    ASSERT_EQ(SDL_RenderReadPixels(renderer_->sdl(), nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4), 0);
  }

  // The pixels of the window that differ from the scene at `step`, with the first one named.
  std::string differences(const Scene& scene, int step) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    XSync(display_, False);
    XImage* image = XGetImage(display_, xwindow_, 0, 0, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    if (!image) return "the window cannot be read";
    int wrong = 0;
    std::string first;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint32_t got = uint32_t(XGetPixel(image, x, y)) & 0xffffff, want = scene.expected(step, x, y, w, h);
        if (got == want) continue;
        if (wrong++ == 0) {
          char text[96];
          std::snprintf(text, sizeof text, " (first at %d,%d: %06x, wanted %06x)", x, y, got, want);
          first = text;
        }
      }
    XDestroyImage(image);
    return wrong == 0 ? "" : std::to_string(wrong) + " of " + std::to_string(w * h) + " pixels wrong" + first;
  }

  std::unique_ptr<eng::Renderer> renderer_;
  SDL_Window* window_ = nullptr;
  Display* display_ = nullptr;
  Window xwindow_ = 0;
};

struct ResizeCase {
  const char* what;
  bool readAfterPresent;  // the buffer was read after the last present, before the resize
  int firstRightFrame;    // frames presented after the resize before the window is right
};

// The sizes the window goes through (whole multiples of the frame, with bars at two of them),
// each for six frames of a moving square and then three at rest.
const std::vector<std::pair<int, int>> kSizes = {{80, 60}, {120, 90}, {100, 60}, {40, 30}, {40, 60}, {160, 120}};

TEST_F(WindowResize, TheWindowShowsTheFrameAtItsNewSizeMovingAndAtRest) {
  // Resized right after it opened, as a window put back where it was last time: the first frame
  // is right already.
  const ResizeCase cases[] = {
      {"nothing touched the buffer since the last present", false, 0},
      // Its size was taken before the resize: that frame lands in the old buffer, the next is right.
      {"the buffer was read after the last present", true, 1},
  };
  int step = 0;
  for (const ResizeCase& c : cases) {
    for (auto [w, h] : kSizes) {
      if (c.readAfterPresent) readBuffer();
      resize(w, h);
      Scene scene;
      scene.restFrom = step + 6;
      for (int k = 0; k < 9; ++k, ++step) {
        frame(scene, step);
        if (k < c.firstRightFrame) continue;
        EXPECT_EQ(differences(scene, step), "") << c.what << ", " << w << "x" << h << ", frame " << k;
      }
    }
  }
  // The driver kept the frames between presents, so the square's steps were redrawn in part.
  EXPECT_GT(renderer_->framesRedrawnInPart(), 0u);
}

}  // namespace
