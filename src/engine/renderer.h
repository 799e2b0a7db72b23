// What nodes draw with: textured quads, coloured quads, lines and a Catmull-Rom spline, all in
// world coordinates under a node transform. One implementation draws with SDL's renderer (window
// or offscreen); the null renderer counts calls and draws nothing (logic tests).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {

class Texture;
enum class RenderMode;  // engine.h
enum class BlendMode { Normal, Additive };

// One particle-like quad in world coordinates: the corners that the image's lower-left,
// lower-right, upper-right and upper-left corners go to, and its tint.
struct TexturedQuad {
  Vec2 corners[4];
  Color4B color;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // A texture stretched over the rectangle (0, 0, size) of a node space mapped by `toWorld`.
  virtual void drawTexture(Texture* tex, const Affine& toWorld, Size size, Color4B tint, BlendMode blend,
                           bool flipX = false, bool flipY = false) = 0;
  // Many quads of one texture and blending in one call (particles).
  virtual void drawTextureQuads(Texture* tex, const std::vector<TexturedQuad>& quads, BlendMode blend);
  // A filled rectangle (0, 0, size) in node space.
  virtual void drawRect(const Affine& toWorld, Size size, Color4B color) = 0;
  // A polyline of the given width (design units) through node-space points.
  virtual void drawPolyline(const Affine& toWorld, const std::vector<Vec2>& points, Color4F color, float width) = 0;
  void drawLine(const Affine& toWorld, Vec2 from, Vec2 to, Color4F color, float width) {
    drawPolyline(toWorld, {from, to}, color, width);
  }
  // A Catmull-Rom spline (tension 0.5) through the points, cut into `segments` straight pieces.
  void drawCatmullRom(const Affine& toWorld, const std::vector<Vec2>& points, unsigned segments, Color4F color,
                      float width);
  virtual void beginFrame() = 0;
  virtual void endFrame() = 0;  // presents
  // Waits until the driver has drawn everything handed to it so far (a no-op where drawing is
  // synchronous).
  virtual void finish() {}
  // An offscreen frame presented lets the driver's queue grow by one frame: past a few frames
  // queued (frame_pacer.h) the oldest is waited for, so that a software driver neither runs
  // out of memory nor stops drawing beside the game. endFrame does it; a benchmark that
  // presents on its own calls it after each present.
  virtual void paceFrame() {}
  // Frames presented offscreen that the driver may not have drawn yet, and how many may be.
  virtual size_t framesQueued() const { return 0; }
  virtual void setFramesInFlight(int) {}
  virtual int framesInFlight() const { return 0; }
  // Reads the frame drawn so far (before endFrame presents it) as RGBA rows, top row first;
  // false when it cannot.
  virtual bool readPixels(int* w, int* h, std::vector<uint8_t>* rgba) = 0;
  virtual SDL_Renderer* sdl() { return nullptr; }
  size_t drawCalls() const { return drawCalls_; }
  // Frames presented so far (a window does not present a frame identical to the one it shows).
  size_t framesPresented() const { return framesPresented_; }

  // Culling (on by default) leaves out every quad that cannot change a pixel: wholly
  // transparent, wholly outside the frame or of no area; and draws opaque pictures shown fully
  // opaque without blending. The picture is the same either way; benchmarks turn it off to
  // measure what it saves.
  void setCulling(bool on) { culling_ = on; }
  bool culling() const { return culling_; }

  // Composing (on by default): the pieces of a frame that stay put from frame to frame (a
  // scene's background, sofa and bars) are drawn once into one picture of the frame's size, and
  // each frame from it as one opaque quad with the moving pieces over it; the picture is composed
  // again when one of its pieces changes. The frame is the same either way.
  void setComposing(bool on) { composing_ = on; }
  bool composing() const { return composing_; }
  // Times such a picture was composed, and frames drawn from one.
  size_t compositions() const { return compositions_; }
  size_t framesFromComposite() const { return framesFromComposite_; }
  // Drawing only what changed (on by default): where the back buffer keeps the frame last
  // presented (software drivers, offscreen frames), a frame is redrawn only in the box where it
  // can differ from that one. The frame is the same either way; benchmarks turn it off to
  // measure whole frames.
  void setPartialRedraws(bool on) { partialRedraws_ = on; }
  // Whether the back buffer keeps the frame last presented here, so that partial redraws happen.
  virtual bool keepsFrameBetweenPresents() const { return false; }
  // Frames redrawn only in part so far, and the parts of them drawn together without a clip.
  size_t framesRedrawnInPart() const { return framesRedrawnInPart_; }
  // Frames like the one the back buffer holds, presented (offscreen) without drawing anything.
  size_t framesKept() const { return framesKept_; }
  size_t partsDrawnUnclipped() const { return partsDrawnUnclipped_; }

  // Benchmarks only: sees every batch of triangles of each frame drawn, after culling and before
  // any of it is drawn from a composed picture (the picture, or null for plain colour, its GPU
  // copy, the SDL blend mode, vertices, indices).
  using BatchTap = void (*)(void* context, const Texture* picture, SDL_Texture* texture, int blend,
                            const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  void setBatchTap(BatchTap tap, void* context) {
    tap_ = tap;
    tapContext_ = context;
  }

 protected:
  size_t drawCalls_ = 0;
  size_t framesPresented_ = 0;
  bool culling_ = true;
  bool composing_ = true;
  bool partialRedraws_ = true;
  size_t compositions_ = 0, framesFromComposite_ = 0, framesRedrawnInPart_ = 0, partsDrawnUnclipped_ = 0,
         framesKept_ = 0;
  BatchTap tap_ = nullptr;
  void* tapContext_ = nullptr;
};

// Points of a Catmull-Rom spline through `points` (tension 0.5), `segments` + 1 of them.
std::vector<Vec2> catmullRomPoints(const std::vector<Vec2>& points, unsigned segments);

class NullRenderer : public Renderer {
 public:
  void drawTexture(Texture*, const Affine&, Size, Color4B, BlendMode, bool, bool) override { ++drawCalls_; }
  void drawTextureQuads(Texture*, const std::vector<TexturedQuad>&, BlendMode) override { ++drawCalls_; }
  void drawRect(const Affine&, Size, Color4B) override { ++drawCalls_; }
  void drawPolyline(const Affine&, const std::vector<Vec2>&, Color4F, float) override { ++drawCalls_; }
  void beginFrame() override { drawCalls_ = 0; }
  void endFrame() override {}
  bool readPixels(int*, int*, std::vector<uint8_t>*) override { return false; }
};

// The SDL renderer for a window (titled `title`) or an offscreen frame of `frame` pixels; null
// when SDL cannot give one (the reason is logged). RenderMode::None gives null too.
std::unique_ptr<Renderer> makeSdlRenderer(RenderMode mode, Size frame, const std::string& title);

// Writes RGBA pixels (top row first) as a PNG (".png") or JPEG (".jpg", ".jpeg", quality 90).
// The file appears complete or not at all; false on any failure.
// RGBA pixels (top row first) of w x h brought to toW x toH: each new pixel is the average of
// the pixels it covers (the nearest one when enlarging).
std::vector<uint8_t> resampleRgba(const std::vector<uint8_t>& rgba, int w, int h, int toW, int toH);

bool saveImageFile(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba);

}  // namespace eng
