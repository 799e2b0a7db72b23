// The picture composed of a frame's settled pieces (composite_plan.h): drawn once into a texture
// of the output's size, then drawn from it as one opaque quad each frame it still fits.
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
  // Draws the taken pieces of `frame`, in order, on black into a picture of an output of w x h
  // pixels and keeps them; false (holding nothing) when SDL cannot draw into a texture.
  bool compose(SDL_Renderer* r, const FramePieces& frame, const std::vector<char>& taken, int w, int h);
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
  bool upsideDown_;
  SDL_Texture* target_ = nullptr;
  int w_ = 0, h_ = 0;
  FramePieces held_;
  bool holding_ = false;
  std::vector<SDL_Vertex> vertices_;  // reused by draw()
  std::vector<int> indices_;
};

}  // namespace eng
