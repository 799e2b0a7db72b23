#include "engine/static_layer.h"

#include <string>

#include "engine/log.h"

namespace eng {

namespace {

constexpr unsigned kTexture2d = 0x0DE1;         // GL_TEXTURE_2D
constexpr unsigned kTextureRectangle = 0x84F5;  // GL_TEXTURE_RECTANGLE
constexpr unsigned kTextureBinding2d = 0x8069;  // GL_TEXTURE_BINDING_2D

bool drawsWithOpenGl(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return false;
  return std::string(info.name).rfind("opengl", 0) == 0;
}

template <class F>
F glCall(const char* name) {
  return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

}  // namespace

StaticLayer::StaticLayer(SDL_Renderer* r) : takesOutput_(drawsWithOpenGl(r)) {
  if (!takesOutput_) return;
  copyTexSubImage_ = glCall<decltype(copyTexSubImage_)>("glCopyTexSubImage2D");
  getError_ = glCall<decltype(getError_)>("glGetError");
  getIntegerv_ = glCall<decltype(getIntegerv_)>("glGetIntegerv");
}

bool StaticLayer::haveTarget(SDL_Renderer* r, int w, int h) {
  if (target_ && (w != w_ || h != h_)) release();
  if (target_) return true;
  target_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target_) {
    logLine(LogLevel::Info, "no texture to compose the still pieces of a frame in: %s", SDL_GetError());
    return false;
  }
  SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);  // drawn back pixel for pixel
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  w_ = w;
  h_ = h;
  return true;
}

void StaticLayer::hold(const FramePieces& frame, const std::vector<char>& taken) {
  for (size_t i = 0; i < frame.size(); ++i)
    if (taken[i]) held_.addCopy(frame, i);
  holding_ = true;
}

bool StaticLayer::compose(SDL_Renderer* r, const FramePieces& frame, const std::vector<char>& taken, int w, int h) {
  drop();
  if (!haveTarget(r, w, h)) return false;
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
  frame.draw(r, &taken, 1);
  SDL_SetRenderTarget(r, nullptr);
  hold(frame, taken);
  return true;
}

// The output's rows, GL's bottom one first, go to the texture's rows as they are: the picture
// lies the other way up in it, and draw() reads it so.
bool StaticLayer::takeOutput(SDL_Renderer* r, const FramePieces& frame, const std::vector<char>& taken, int w, int h) {
  drop();
  if (!copyTexSubImage_ || !getError_ || !getIntegerv_ || !haveTarget(r, w, h)) return false;
  SDL_RenderFlush(r);  // the pieces SDL still holds are drawn first
  if (SDL_GL_BindTexture(target_, nullptr, nullptr) != 0) {
    logLine(LogLevel::Info, "the still pieces of a frame cannot be kept: %s", SDL_GetError());
    return false;
  }
  for (int stale = 0; stale < 16 && getError_() != 0; ++stale) {
  }  // errors of calls before this one (a lost context may keep reporting one)
  int bound2d = 0;
  getIntegerv_(kTextureBinding2d, &bound2d);
  copyTexSubImage_(bound2d != 0 ? kTexture2d : kTextureRectangle, 0, 0, 0, 0, 0, w, h);
  const unsigned error = getError_();
  SDL_GL_UnbindTexture(target_);
  if (error != 0) {
    logLine(LogLevel::Info, "the still pieces of a frame cannot be kept: OpenGL error 0x%x", error);
    return false;
  }
  hold(frame, taken);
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
    if (takesOutput_) {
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
