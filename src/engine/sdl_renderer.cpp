// Drawing with SDL's renderer, in a window or offscreen. Everything is drawn as triangles
// (SDL_RenderGeometry), so rotation, non-uniform and negative scale all work; consecutive quads
// with the same texture and blending go to the GPU in one batch.
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/composite_plan.h"
#include "engine/engine.h"
#include "engine/frame_damage.h"
#include "engine/frame_pacer.h"
#include "engine/frame_pieces.h"
#include "engine/letterbox.h"
#include "engine/log.h"
#include "engine/redraw_parts.h"
#include "engine/renderer.h"
#include "engine/sdl_renderer.h"
#include "engine/static_layer.h"
#include "engine/texture.h"

namespace eng {

namespace {

constexpr const char* kHomeKey = "eng.gpu-home";

SDL_Color toSdl(Color4B c) { return {c.r, c.g, c.b, c.a}; }

Color4B toBytes(Color4F c) {
  auto ch = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

SDL_BlendMode toSdl(BlendMode b) { return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// A frame whose changes cover less than this share of its pixels is redrawn only where they are.
constexpr double kMostOfTheFrame = 0.6;

// Whether the back buffer still holds the frame just presented (a driver that copies the frame
// to the window, as the software ones do, or an offscreen one), rather than an older frame or
// nothing (one that flips buffers): two frames of different near-black are presented, then the
// back buffer read.
bool backBufferKept(SDL_Renderer* r, bool window) {
#ifdef FLORBIN_WEBGL_CANVAS
  // WebGL shows what was read back as kept until the page hands the frame to the browser, which
  // then clears it: every frame is drawn whole.
  return false;
#endif
  for (Uint8 blue : {1, 2}) {
    SDL_SetRenderDrawColor(r, 0, 0, blue, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
  }
  Uint8 pixel[4] = {0, 0, 0, 0};
  SDL_Rect corner{0, 0, 1, 1};
  const bool read = SDL_RenderReadPixels(r, &corner, SDL_PIXELFORMAT_ABGR8888, pixel, 4) == 0;
  // A software OpenGL driver sizes its buffer to the window at the first use of it after a
  // present: left so by the read, the first frame would go into a buffer of the opening size
  // even when the window is resized before it (put back where it was last time). An offscreen
  // frame keeps its size.
  if (window) SDL_RenderPresent(r);
  return read && pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 2;
}

// Whether the renderer draws with OpenGL (its context is current then), rather than with SDL's
// software renderer, which draws as it is asked.
bool drawsWithOpenGl(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  const std::string name = info.name ? info.name : "";
  return name.rfind("opengl", 0) == 0;
}

class SdlRenderer;

class Home : public GpuHome {
 public:
  explicit Home(SdlRenderer* owner) : owner_(owner) {}
  void releaseTexture(SDL_Texture* texture) override;

 private:
  SdlRenderer* owner_;
};

class SdlRenderer : public Renderer {
 public:
  SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* target, Size frame, bool offscreen)
      : window_(window),
        r_(renderer),
        target_(target),
        frame_(frame),
        offscreen_(offscreen),
        box_(fitFrame(frame, int(std::lround(frame.width)), int(std::lround(frame.height)))),
        home_(std::make_shared<Home>(this)),
        layer_(renderer),
        pacer_(drawsWithOpenGl(renderer)) {
    if (window_) SDL_SetWindowData(window_, kHomeKey, &home_);
    if (keepsFrames()) SDL_AddEventWatch(&SdlRenderer::watchWindow, this);
    keepsBackBuffer_ = backBufferKept(renderer, keepsFrames());
    if (SDL_GetRendererOutputSize(r_, &presentedW_, &presentedH_) != 0) presentedW_ = presentedH_ = 0;
    logLine(LogLevel::Info, keepsBackBuffer_ ? "the frame is kept between presents: only changes are drawn"
                                             : "each frame is drawn whole");
  }

  ~SdlRenderer() override {
    if (keepsFrames()) SDL_DelEventWatch(&SdlRenderer::watchWindow, this);
    if (window_) SDL_SetWindowData(window_, kHomeKey, nullptr);
    home_.reset();  // textures now know their GPU copies went with the renderer
    buryTextures();
    layer_.release();
    finish();  // the frames' fences go before the context
    SDL_DestroyRenderer(r_);
    if (window_) SDL_DestroyWindow(window_);
    if (target_) SDL_FreeSurface(target_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Renderer* sdl() override { return r_; }
  bool keepsFrameBetweenPresents() const override { return keepsBackBuffer_; }

  // A picture is uploaded (and, while it is being decoded, waited for) only once a quad of it
  // can change a pixel.
  void drawTexture(Texture* tex, const Affine& toWorld, Size size, Color4B tint, BlendMode blend, bool flipX,
                   bool flipY) override {
    ++drawCalls_;
    if (!tex) return;
    float u0 = flipX ? 1 : 0, u1 = 1 - u0;
    float vBottom = flipY ? 0 : 1, vTop = 1 - vBottom;
    Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    SDL_FPoint uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    SDL_Color c = toSdl(tint);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {screen(toWorld.apply(corners[i])), c, uv[i]};
    if (culling_ && changesNothing(v)) return;
    SDL_Texture* gpu = tex->sdlTexture(r_);
    if (!gpu) return;
    // An opaque picture shown fully opaque covers what is under it whether blended or not.
    bool cover = culling_ && blend == BlendMode::Normal && tint.a == 255 && tex->isOpaque();
    addQuad(tex, gpu, cover ? SDL_BLENDMODE_NONE : toSdl(blend), v, tex->isOneColour());
  }

  void drawTextureQuads(Texture* tex, const std::vector<TexturedQuad>& quads, BlendMode blend) override {
    ++drawCalls_;
    if (!tex) return;
    static constexpr SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    SDL_Texture* gpu = nullptr;
    for (const auto& q : quads) {
      SDL_Color c = toSdl(q.color);
      SDL_Vertex v[4];
      for (int i = 0; i < 4; ++i) v[i] = {screen(q.corners[i]), c, uv[i]};
      if (culling_ && changesNothing(v)) continue;
      if (!gpu && !(gpu = tex->sdlTexture(r_))) return;
      addQuad(tex, gpu, toSdl(blend), v, tex->isOneColour());
    }
  }

  void drawRect(const Affine& toWorld, Size size, Color4B color) override {
    ++drawCalls_;
    Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {screen(toWorld.apply(corners[i])), toSdl(color), {0, 0}};
    if (culling_ && changesNothing(v)) return;
    bool cover = culling_ && color.a == 255;
    addQuad(nullptr, nullptr, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, v);
  }

  // Each segment is a band of the given width; a small disc at each inner point closes the
  // gaps between bands, so a curve of many short segments reads as one smooth line.
  void drawPolyline(const Affine& toWorld, const std::vector<Vec2>& points, Color4F color, float width) override {
    ++drawCalls_;
    if (points.size() < 2 || width <= 0) return;
    SDL_Color c = toSdl(toBytes(color));
    float half = width * box_.scale / 2;
    std::vector<SDL_FPoint> s;
    s.reserve(points.size());
    for (Vec2 p : points) s.push_back(screen(toWorld.apply(p)));
    for (size_t i = 0; i + 1 < s.size(); ++i) {
      float dx = s[i + 1].x - s[i].x, dy = s[i + 1].y - s[i].y;
      float len = std::sqrt(dx * dx + dy * dy);
      if (len <= 0) continue;
      float nx = -dy / len * half, ny = dx / len * half;
      SDL_Vertex v[4] = {{{s[i].x + nx, s[i].y + ny}, c, {0, 0}},
                         {{s[i + 1].x + nx, s[i + 1].y + ny}, c, {0, 0}},
                         {{s[i + 1].x - nx, s[i + 1].y - ny}, c, {0, 0}},
                         {{s[i].x - nx, s[i].y - ny}, c, {0, 0}}};
      if (!(culling_ && changesNothing(v))) addQuad(nullptr, nullptr, SDL_BLENDMODE_BLEND, v);
      if (i > 0) addDisc(s[i], half, c);
    }
  }

  // The frame is drawn straight at the window's size (sharp at any size and on HiDPI screens),
  // scaled with its aspect ratio kept; the clear leaves the bars black and the clip keeps
  // anything the game draws past the frame's edges out of them.
  void beginFrame() override {
    drawCalls_ = 0;
    if (SDL_GetRendererOutputSize(r_, &outputW_, &outputH_) != 0) outputW_ = outputH_ = 0;
    box_ = fitFrame(frame_, outputW_, outputH_);
    pending_.clear();
    sentPieces_ = 0;
    sent_ = false;
    inFrame_ = true;
  }

  // A window whose new frame looks exactly like the one it shows (the same pieces, the same
  // fit, nothing exposed or freed since) keeps showing it: no drawing and no present. A pet at
  // rest between two blinks costs next to nothing that way.
  void endFrame() override {
    const std::vector<int> ages = ages_.of(pending_);
    const bool unchanged = keepsFrames() && !sent_ && !redrawWanted_ && pending_ == shown_ && sameFit(box_, shownBox_);
    if (!unchanged) sendFrame(ages);
    ages_.keep(pending_, ages);
    inFrame_ = false;
    if (!unchanged) {
      std::swap(shown_, pending_);
      shownBox_ = box_;
      // A driver takes the window's size for the buffer it draws into after a present, or at the
      // first use of it after one: a read of it before the window was resized leaves it at the
      // old size, and a frame drawn whole for the new size lands in it. The next frame presented
      // is drawn whole again, into a buffer sized after this present.
      redrawWanted_ = outputW_ != presentedW_ || outputH_ != presentedH_;
      presentedW_ = outputW_;
      presentedH_ = outputH_;
      ++framesPresented_;
      SDL_RenderPresent(r_);
      SDL_RenderSetClipRect(r_, nullptr);  // whatever part was redrawn: the renderer's user draws anywhere
    }
    buryTextures();
    if (!unchanged) paceFrame();
  }

  void finish() override {
    SDL_RenderFlush(r_);
    pacer_.drain();
  }

  // A software driver draws offscreen frames on its own threads and would let them queue up
  // without bound (well over a gigabyte at phone sizes).
  void paceFrame() override {
    if (offscreen_) pacer_.presented();
  }
  size_t framesQueued() const override { return pacer_.queued(); }
  void setFramesInFlight(int frames) override { pacer_.setFramesInFlight(frames); }
  int framesInFlight() const override { return pacer_.framesInFlight(); }

  // The frame as the game drew it, at its own size: the picture is read from the window and,
  // when the window shows it scaled, brought back to the frame's size.
  bool readPixels(int* w, int* h, std::vector<uint8_t>* rgba) override {
    sendFrame(ages_.of(pending_));
    SDL_Rect area = boxRect();
    if (area.w <= 0 || area.h <= 0) return false;
    std::vector<uint8_t> shown(size_t(area.w) * size_t(area.h) * 4);
    if (SDL_RenderReadPixels(r_, &area, SDL_PIXELFORMAT_ABGR8888, shown.data(), area.w * 4) != 0) {
      logLine(LogLevel::Warn, "the frame cannot be read back: %s", SDL_GetError());
      return false;
    }
    const int fw = int(std::lround(frame_.width)), fh = int(std::lround(frame_.height));
    if (area.w == fw && area.h == fh) {
      *rgba = std::move(shown);
    } else {
      *rgba = resampleRgba(shown, area.w, area.h, fw, fh);
    }
    *w = fw;
    *h = fh;
    return true;
  }

  // A texture still to be drawn in this frame is freed once the frame is sent; any other at
  // once. What shows it, holds it or remembers it learns that its address may come back as
  // another picture.
  void releaseTexture(SDL_Texture* texture) {
    if (inFrame_ && pending_.uses(texture)) dying_.push_back(texture);
    else destroyTexture(texture);
  }

 private:
  // World coordinates are y-up from the lower left; the screen's are y-down from the top left.
  SDL_FPoint screen(Vec2 p) const {
    Vec2 o = box_.toOutput(p, frame_);
    return {o.x, o.y};
  }

  SDL_Rect boxRect() const { return {int(box_.left), int(box_.top), int(box_.width), int(box_.height)}; }

  // A quad that cannot change a pixel: every corner transparent, wholly beside the frame (where
  // the frame sits in the output), or flat. Pixels are sampled at their centres, so a quad
  // ending on the frame's edge is outside.
  bool changesNothing(const SDL_Vertex v[4]) const {
    if (v[0].color.a == 0 && v[1].color.a == 0 && v[2].color.a == 0 && v[3].color.a == 0) return true;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
      x0 = std::min(x0, v[i].position.x);
      x1 = std::max(x1, v[i].position.x);
      y0 = std::min(y0, v[i].position.y);
      y1 = std::max(y1, v[i].position.y);
    }
    if (x1 <= box_.left || y1 <= box_.top || x0 >= box_.left + box_.width || y0 >= box_.top + box_.height) return true;
    auto cross = [&](int a, int b, int c) {
      const SDL_FPoint p = v[a].position, q = v[b].position, r = v[c].position;
      return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    return cross(0, 1, 2) == 0 && cross(0, 2, 3) == 0;  // both triangles flat
  }

  void addQuad(const Texture* picture, SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex v[4],
               bool oneColour = false) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    pending_.add(picture, texture, blend, v, 4, kQuad, 6, oneColour);
  }

  void addDisc(SDL_FPoint centre, float radius, SDL_Color c) {
    constexpr int kSides = 8;
    SDL_Vertex v[kSides + 1];
    int indices[kSides * 3];
    v[0] = {centre, c, {0, 0}};
    for (int k = 0; k < kSides; ++k) {
      float a = float(k) * 2 * float(M_PI) / kSides;
      v[1 + k] = {{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, c, {0, 0}};
      indices[k * 3] = 0;
      indices[k * 3 + 1] = 1 + k;
      indices[k * 3 + 2] = 1 + (k + 1) % kSides;
    }
    pending_.add(nullptr, nullptr, SDL_BLENDMODE_BLEND, v, kSides + 1, indices, kSides * 3);
  }

  // The benchmarks' tap sees the frame as runs of one picture and blending, before any of it is
  // drawn from the composed picture.
  void tapFrame() {
    if (!tap_) return;
    pending_.forEachBatch([&](size_t first, size_t end) {
      pending_.gather(first, end, &tapVertices_, &tapIndices_);
      tap_(tapContext_, pending_[first].picture, pending_[first].texture, int(pending_[first].blend),
           tapVertices_.data(), int(tapVertices_.size()), tapIndices_.data(), int(tapIndices_.size()));
    });
  }

  // Draws the frame's pieces: the settled ones from the composed picture when that pays, the
  // others over it; when the back buffer keeps the last frame, only where this one differs from
  // it. Pieces added after a read-back are drawn over what was sent (the part redrawn for the read
  // covered whatever differed from the last frame among the pieces it held).
  void sendFrame(const std::vector<int>& ages) {
    if (sent_) {
      std::vector<char> later(pending_.size(), 0);
      std::fill(later.begin() + long(sentPieces_), later.end(), 1);
      pending_.draw(r_, &later, 1);
      sentPieces_ = pending_.size();
      return;
    }
    tapFrame();
    sent_ = true;
    sentPieces_ = pending_.size();
    if (backBufferHoldsIt()) {
      ++framesKept_;
      return;
    }
    CompositePlan plan;
    if (composing_ && !composeBroken_) {
      const PixelBox output{box_.left, box_.top, box_.left + box_.width, box_.top + box_.height};
      plan = planComposite(pending_, ages, layer_.held(), output);
    }
    if (plan.kind == CompositePlan::Compose && layer_.takesOutput()) {
      composeInOutput(plan);
      return;
    }
    if (plan.kind == CompositePlan::Compose && !layer_.compose(r_, pending_, plan.taken, outputW_, outputH_)) {
      composeBroken_ = true;
      plan = CompositePlan{};
    }
    if (plan.kind == CompositePlan::Compose) ++compositions_;
    if (plan.kind == CompositePlan::Direct) layer_.drop();
    else ++framesFromComposite_;
    const bool covered = plan.kind != CompositePlan::Direct;
    std::vector<SDL_Rect> parts;
    if (changedParts(&parts)) {
      ++framesRedrawnInPart_;
      drawParts(plan, parts);
    } else {
      prepareOutput(covered);
      drawPieces(plan);
    }
  }

  // The frame is the one the back buffer holds: the same pieces as the last frame presented,
  // fitted alike, nothing of it freed or exposed since.
  bool backBufferHoldsIt() const {
    return partialRedraws_ && keepsBackBuffer_ && !redrawWanted_ && sameFit(box_, shownBox_) && pending_ == shown_;
  }

  // The frame drawn whole, the pieces to compose first: they are then taken from the output as
  // the composed picture, and the others drawn over them.
  void composeInOutput(const CompositePlan& plan) {
    prepareOutput(false);
    pending_.draw(r_, &plan.taken, 1);
    if (layer_.takeOutput(r_, pending_, plan.taken, outputW_, outputH_)) {
      ++compositions_;
      ++framesFromComposite_;
    } else {
      composeBroken_ = true;  // this frame is right all the same
    }
    pending_.draw(r_, &plan.taken, 0);
  }

  // The frame as planned: from the composed picture and the pieces it leaves out, or piece by
  // piece.
  void drawPieces(const CompositePlan& plan) {
    if (plan.kind == CompositePlan::Direct) {
      pending_.draw(r_);
      return;
    }
    layer_.draw(r_, boxRect());
    pending_.draw(r_, &plan.taken, 0);
  }

  // The parts of the output that differ from the frame the back buffer holds (redraw_parts.h);
  // false when the whole frame is to be drawn (no frame held, the window exposed or refitted, a
  // picture of the last frame freed, or changes over most of it).
  bool changedParts(std::vector<SDL_Rect>* parts) const {
    if (!partialRedraws_ || !keepsBackBuffer_ || redrawWanted_ || !sameFit(box_, shownBox_)) return false;
    const Damage damage = damageBetween(shown_, pending_);
    return !damage.none() && partsToRedraw(damage, boxRect(), kMostOfTheFrame, parts);
  }

  // The parts whose pieces lie inside them at once and unclipped, then each other part under its
  // clip; under each, the composed picture or black.
  void drawParts(const CompositePlan& plan, const std::vector<SDL_Rect>& parts) {
    const bool covered = plan.kind != CompositePlan::Direct;
    const PartsRedraw redraw = planPartsRedraw(pending_, covered ? &plan.taken : nullptr, parts,
                                               {0, 0, outputW_, outputH_});
    partsDrawnUnclipped_ += redraw.together.size();
    if (!redraw.together.empty()) {
      SDL_RenderSetClipRect(r_, nullptr);
      drawUnder(redraw.together, covered);
      pending_.draw(r_, &redraw.togetherPieces, 1);
    }
    for (const PartsRedraw::Clipped& part : redraw.clipped) {
      SDL_RenderSetClipRect(r_, &part.part);
      drawUnder({part.part}, covered);
      pending_.draw(r_, &part.pieces, 1);
    }
  }

  // What lies under the pieces in `parts`: the composed picture, or black.
  void drawUnder(const std::vector<SDL_Rect>& parts, bool covered) {
    if (covered) {
      layer_.draw(r_, parts);
      return;
    }
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderFillRects(r_, parts.data(), int(parts.size()));
  }

  // Black where nothing of the frame will cover the output (the bars, or all of it when the frame
  // is drawn piece by piece), then the clip that keeps the game's drawing out of the bars.
  void prepareOutput(bool frameCovered) {
    SDL_RenderSetClipRect(r_, nullptr);
    const bool fills = box_.left == 0 && box_.top == 0 && box_.width == float(outputW_) &&
                       box_.height == float(outputH_);
    if (!frameCovered || !fills) {
      SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
      SDL_RenderClear(r_);
    }
    if (!box_.isIdentity(frame_)) {
      SDL_Rect clip = boxRect();
      SDL_RenderSetClipRect(r_, &clip);
    }
  }

  void destroyTexture(SDL_Texture* texture) {
    if (shown_.uses(texture)) redrawWanted_ = true;
    if (layer_.uses(texture)) layer_.drop();
    if (ages_.uses(texture)) ages_.forget();
    SDL_DestroyTexture(texture);
  }

  void buryTextures() {
    std::vector<SDL_Texture*> dying;
    dying.swap(dying_);
    for (SDL_Texture* t : dying) destroyTexture(t);
  }

  // Offscreen frames are presented every time; a window leaves a frame like the one on show, and
  // hears when what it shows may be gone.
  bool keepsFrames() const { return !offscreen_; }

  static bool sameFit(const Letterbox& a, const Letterbox& b) {
    return a.scale == b.scale && a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
  }

  // The window was uncovered, resized or shown again: what it shows may be gone; and a lost GPU
  // takes the composed picture with it.
  static int watchWindow(void* self, SDL_Event* e) {
    auto* r = static_cast<SdlRenderer*>(self);
    if (e->type == SDL_RENDER_TARGETS_RESET || e->type == SDL_RENDER_DEVICE_RESET) {
      r->layer_.drop();
      r->redrawWanted_ = true;
    }
    if (e->type == SDL_WINDOWEVENT && r->window_ && e->window.windowID == SDL_GetWindowID(r->window_)) {
      switch (e->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: r->redrawWanted_ = true; break;
        default: break;
      }
    }
    return 0;
  }

  SDL_Window* window_;
  SDL_Renderer* r_;
  SDL_Surface* target_;
  Size frame_;
  bool offscreen_;
  int outputW_ = 0, outputH_ = 0;
  int presentedW_ = 0, presentedH_ = 0;  // the output's size at the last present
  Letterbox box_;                        // where the frame sits in the output, fitted anew each frame
  std::shared_ptr<GpuHome> home_;
  // The frame being drawn and, in a window, the one on show; how many pieces of the new one
  // went to SDL already (a read-back sends the frame before it ends).
  FramePieces pending_, shown_;
  Letterbox shownBox_;
  size_t sentPieces_ = 0;
  bool sent_ = false, inFrame_ = false;
  bool redrawWanted_ = true;
  PieceAges ages_;
  StaticLayer layer_;
  FramePacer pacer_;
  bool composeBroken_ = false;       // SDL cannot draw into a texture here
  bool keepsBackBuffer_ = false;     // the back buffer holds the frame last presented
  std::vector<SDL_Texture*> dying_;  // freed while the frame still draws them
  std::vector<SDL_Vertex> tapVertices_;
  std::vector<int> tapIndices_;
};

void Home::releaseTexture(SDL_Texture* texture) { owner_->releaseTexture(texture); }

void logRenderer(SDL_Renderer* r, const char* where) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  bool accelerated = info.flags & SDL_RENDERER_ACCELERATED;
  logLine(LogLevel::Info, "drawing %s with the %s renderer \"%s\"", where, accelerated ? "accelerated" : "software",
          info.name ? info.name : "?");
}

// Once used, the OpenGL libraries and driver stay loaded for the life of the process: loading
// them again for every new renderer is slow, and unloading them would hide the memory they keep
// from the sanitizer's leak check, which then reports it as leaked.
void pinGraphicsDrivers() {
#ifndef FLORBIN_WEBGL_CANVAS  // a page loads no driver libraries
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        for (const char* part : {"libEGL", "libGL", "libglapi", "_dri.so", "libgallium"})
          if (name.find(part) != std::string::npos) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

SDL_Renderer* openWindowRenderer(SDL_Window* window, bool vsync) {
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
  if (r) return r;
  logLine(LogLevel::Info, "no accelerated renderer (%s); drawing in software", SDL_GetError());
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The size a window of the frame opens at on the first screen (where a centred window opens):
// the frame's own when the usable part of the screen has room for it with a title bar, else the
// largest of the same shape that has.
Size openingWindowSize(Size frame) {
  constexpr float kTitleBarAllowance = 40;  // decorations are not known before the window shows
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return frame;
  Size size = fitWindow(frame, Size(float(usable.w), float(usable.h) - kTitleBarAllowance));
  if (size != frame)
    logLine(LogLevel::Info, "the screen is too small for a %gx%g window; it opens at %gx%g", frame.width, frame.height,
            size.width, size.height);
  return size;
}

}  // namespace

std::shared_ptr<GpuHome> gpuHomeOf(SDL_Renderer* renderer) {
  SDL_Window* window = renderer ? SDL_RenderGetWindow(renderer) : nullptr;
  auto* home = window ? static_cast<std::shared_ptr<GpuHome>*>(SDL_GetWindowData(window, kHomeKey)) : nullptr;
  return home ? *home : nullptr;
}

std::unique_ptr<Renderer> makeSdlRenderer(RenderMode mode, Size frame, const std::string& title) {
  if (mode == RenderMode::None) return nullptr;
  bool offscreen = mode == RenderMode::Offscreen;
  // SDL's offscreen video driver needs no display and still gives OpenGL through EGL.
  // A window goes back to the driver the environment names (an earlier offscreen view in this
  // process must not turn it invisible).
#ifndef FLORBIN_WEBGL_CANVAS  // a page draws in its canvas, offscreen frames too
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  else SDL_ResetHint(SDL_HINT_VIDEODRIVER);
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    logLine(LogLevel::Error, "the video system cannot start: %s", SDL_GetError());
    return nullptr;
  }
  int w = int(std::lround(frame.width)), h = int(std::lround(frame.height));
  // A window can be resized and made fullscreen (the frame is scaled into it), draws at the
  // screen's own pixels on HiDPI screens, and opens no larger than the screen allows.
  Uint32 windowFlags = offscreen ? SDL_WINDOW_HIDDEN
                                 : SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  const Size opening = offscreen ? frame : openingWindowSize(frame);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        int(opening.width), int(opening.height), windowFlags);
  SDL_Renderer* r = window ? openWindowRenderer(window, !offscreen) : nullptr;
  SDL_Surface* target = nullptr;
  if (!r && offscreen) {
    // Last resort headless: draw into a plain surface.
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  }
  if (!r) {
    logLine(LogLevel::Error, "no renderer for a %dx%d %s: %s", w, h, offscreen ? "offscreen frame" : "window",
            SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    if (target) SDL_FreeSurface(target);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  pinGraphicsDrivers();
  logRenderer(r, offscreen ? "offscreen" : "in a window");
  return std::make_unique<SdlRenderer>(window, r, target, frame, offscreen);
}

}  // namespace eng
