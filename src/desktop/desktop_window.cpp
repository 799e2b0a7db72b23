/*
 * Wraps the SDL window calls the game needs and turns mouse positions into frame points.
 * windowPlaceNow reads a place that putWindow can later restore, and windowToFrame measures the
 * window before leaving the arithmetic to mouseToFrame. The functions that take a window accept
 * null and then do nothing or return a fallback.
 */
#include "desktop/desktop_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/engine.h"
#include "engine/letterbox.h"
#include "engine/log.h"
#include "engine/renderer.h"

namespace desktop {

SDL_Window* gameWindow(eng::Engine& engine) {
  eng::Renderer* renderer = engine.renderer();
  SDL_Renderer* sdl = renderer ? renderer->sdl() : nullptr;
  return sdl ? SDL_RenderGetWindow(sdl) : nullptr;
}

bool setWindowIcon(SDL_Window* window, const std::string& pngPath) {
  if (!window) return false;
  SDL_Surface* icon = IMG_Load(pngPath.c_str());
  if (!icon) return false;
  SDL_SetWindowIcon(window, icon);
  // SDL keeps its own copy of the icon, so the surface is released here.
  SDL_FreeSurface(icon);
  return true;
}

void toggleFullscreen(SDL_Window* window) {
  if (!window) return;
  // The desktop fullscreen flag contains this bit too, so the test holds for both kinds.
  const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
  if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    eng::logLine(eng::LogLevel::Warn, "the window cannot switch to %s: %s", full ? "a window" : "fullscreen",
                 SDL_GetError());
}

WindowPlace windowPlaceNow(SDL_Window* window, const WindowPlace& before) {
  if (!window) return before;
  const Uint32 flags = SDL_GetWindowFlags(window);
  WindowPlace now = before;
  // Even the fullscreen flag keeps its earlier value here.
  if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return now;
  now.fullscreen = flags & SDL_WINDOW_FULLSCREEN;
  if (now.fullscreen || (flags & SDL_WINDOW_MAXIMIZED)) return now;
  // The position of the frame the desktop draws around the window, which is where putting the
  // window back places it; the window's own position would creep down by the title bar each run.
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = 0;
  SDL_GetWindowPosition(window, &now.x, &now.y);
  now.x -= left;
  now.y -= top;
  SDL_GetWindowSize(window, &now.width, &now.height);
  return now;
}

void putWindow(SDL_Window* window, const WindowPlace& place) {
  if (!window) return;
  // Size and position go first, so that leaving fullscreen later has a plain window to return to.
  SDL_SetWindowSize(window, place.width, place.height);
  SDL_SetWindowPosition(window, place.x, place.y);
  if (place.fullscreen && SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    eng::logLine(eng::LogLevel::Warn, "the window cannot open fullscreen: %s", SDL_GetError());
}

void askForWholeRedraw(SDL_Window* window) {
  if (!window) return;
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  e.window.windowID = SDL_GetWindowID(window);
  SDL_PushEvent(&e);
}

std::vector<eng::Rect> usableScreens() {
  std::vector<eng::Rect> screens;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect r;
    // A screen that cannot be read or has no area is left out, so the list may be empty.
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0)
      screens.emplace_back(float(r.x), float(r.y), float(r.w), float(r.h));
  }
  return screens;
}

eng::Vec2 mouseToFrame(eng::Size frame, int windowW, int windowH, int pixelW, int pixelH, int x, int y) {
  // With no size there is no scale; only y is turned over, as the frame counts it from the bottom.
  if (windowW <= 0 || windowH <= 0 || pixelW <= 0 || pixelH <= 0) return {float(x), frame.height - float(y)};
  const eng::Letterbox box = eng::fitFrame(frame, pixelW, pixelH);
  // Window coordinates become pixels first: in a window 480 wide with 960 pixels, x = 100 is pixel
  // 200.
  return box.toFrame(float(x) * float(pixelW) / float(windowW), float(y) * float(pixelH) / float(windowH), frame);
}

eng::Vec2 windowToFrame(SDL_Window* window, eng::Size frame, int x, int y) {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  if (window) {
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    // Without an output size, one coordinate counts as one pixel.
    if (!renderer || SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0) pw = ww, ph = wh;
  }
  return mouseToFrame(frame, ww, wh, pw, ph, x, y);
}

}  // namespace desktop
