#include "engine/static_layer.h"

#include <string>

#include "engine/log.h"

namespace eng {

namespace {

// SDL's OpenGL renderers draw into a window with y flipped (GL counts rows from the bottom) and
// into a texture without: an edge that falls exactly on a row of pixel centres then takes the
// row on the other side. Composed upside down (and drawn back so), the picture has every pixel
// the window would have.
bool drawsTexturesUpsideDown(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return false;
  return std::string(info.name).rfind("opengl", 0) == 0;
}

}  // namespace

StaticLayer::StaticLayer(SDL_Renderer* r) : upsideDown_(drawsTexturesUpsideDown(r)) {}

bool StaticLayer::compose(SDL_Renderer* r, const FramePieces& frame, const std::vector<char>& taken, int w, int h) {
  drop();
  if (target_ && (w != w_ || h != h_)) release();
  if (!target_) {
    target_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target_) {
      logLine(LogLevel::Info, "no texture to compose the still pieces of a frame in: %s", SDL_GetError());
      return false;
    }
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);  // drawn back pixel for pixel
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    w_ = w;
    h_ = h;
  }
  if (SDL_SetRenderTarget(r, target_) != 0) {
    logLine(LogLevel::Info, "the still pieces of a frame cannot be composed: %s", SDL_GetError());
    release();
    return false;
  }
  // The same black the frame starts from, so the picture is what those pieces leave on it; all
  // of it, whatever part of the window the last frame was clipped to.
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  frame.draw(r, &taken, 1, upsideDown_ ? float(h) : 0);
  SDL_SetRenderTarget(r, nullptr);
  for (size_t i = 0; i < frame.size(); ++i)
    if (taken[i]) held_.addCopy(frame, i);
  holding_ = true;
  return true;
}

void StaticLayer::draw(SDL_Renderer* r, const std::vector<SDL_Rect>& areas) {
  if (!holding_ || !target_ || areas.empty()) return;
  const SDL_Color white{255, 255, 255, 255};
  vertices_.clear();
  indices_.clear();
  for (const SDL_Rect& area : areas) {
    const float x0 = float(area.x), y0 = float(area.y), x1 = float(area.x + area.w), y1 = float(area.y + area.h);
    float u0 = x0 / float(w_), v0 = y0 / float(h_), u1 = x1 / float(w_), v1 = y1 / float(h_);
    if (upsideDown_) {
      v0 = 1 - v0;
      v1 = 1 - v1;
    }
    const int base = int(vertices_.size());
    vertices_.insert(vertices_.end(), {{{x0, y0}, white, {u0, v0}},
                                       {{x1, y0}, white, {u1, v0}},
                                       {{x1, y1}, white, {u1, v1}},
                                       {{x0, y1}, white, {u0, v1}}});
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
  }
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(r, target_, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
}

void StaticLayer::drop() {
  holding_ = false;
  held_.clear();
}

void StaticLayer::release() {
  drop();
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  w_ = h_ = 0;
}

}  // namespace eng
