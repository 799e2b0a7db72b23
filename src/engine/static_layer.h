// The picture composed of a frame's settled pieces (composite_plan.h): made once as a texture of
// the output's size, then drawn from it as one opaque quad each frame it still fits. With OpenGL
// the pieces are drawn into the output itself and the picture copied from there, pixel for
// pixel: drawn into a texture (the other way up for GL) their edges and sampling would round
// differently, and the frames drawn from the picture would differ by a shade from those drawn
// piece by piece.
#pragma once
#include <SDL.h>

#include <vector>

#include "engine/frame_pieces.h"

namespace eng {

class StaticLayer {
 public:
  explicit StaticLayer(SDL_Renderer* r);
  StaticLayer(const StaticLayer&) = delete;
  StaticLayer& operator=(const StaticLayer&) = delete;
  ~StaticLayer() { release(); }
  // True when the picture is taken from the output (takeOutput) rather than composed.
  bool takesOutput() const { return takesOutput_; }
  // Draws the taken pieces of `frame`, in order, on black into a picture of an output of w x h
  // pixels and keeps them; false (holding nothing) when SDL cannot draw into a texture.
  bool compose(SDL_Renderer* r, const FramePieces& frame, const std::vector<char>& taken, int w, int h);
  // Takes the output of w x h pixels, on which the taken pieces of `frame` were just drawn in
  // order on black and nothing else, as their picture; false (holding nothing) when it cannot.
  bool takeOutput(SDL_Renderer* r, const FramePieces& frame, const std::vector<char>& taken, int w, int h);
  // Draws the picture's `area` unblended at the same place of the output.
  void draw(SDL_Renderer* r, const SDL_Rect& area) { draw(r, std::vector<SDL_Rect>{area}); }
  // The same for several areas, in one call.
  void draw(SDL_Renderer* r, const std::vector<SDL_Rect>& areas);
  // The pieces the picture holds; null when it holds none.
  const FramePieces* held() const { return holding_ ? &held_ : nullptr; }
  bool uses(SDL_Texture* texture) const { return holding_ && held_.uses(texture); }
  // Forgets the picture (its texture is kept for the next one).
  void drop();
  // Frees the texture too (before the renderer goes).
  void release();

 private:
  bool haveTarget(SDL_Renderer* r, int w, int h);
  void hold(const FramePieces& frame, const std::vector<char>& taken);
  bool takesOutput_;  // an OpenGL renderer: its textures are the other way up from its output
  void (*copyTexSubImage_)(unsigned, int, int, int, int, int, int, int) = nullptr;
  unsigned (*getError_)() = nullptr;
  void (*getIntegerv_)(unsigned, int*) = nullptr;
  SDL_Texture* target_ = nullptr;
  int w_ = 0, h_ = 0;
  FramePieces held_;
  bool holding_ = false;
  std::vector<SDL_Vertex> vertices_;  // reused by draw()
  std::vector<int> indices_;
};

}  // namespace eng
