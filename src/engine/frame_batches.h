// The batches of triangles of one frame, kept instead of drawn at once, so that a window can
// tell a frame that looks exactly like the one it shows and leave it be (no drawing, no present).
#pragma once
#include <SDL.h>

#include <cstddef>
#include <vector>

namespace eng {

class FrameBatches {
 public:
  // One batch: a texture (or null for plain colour), its blending, and its triangles, whose
  // indices count from the batch's first vertex.
  void add(SDL_Texture* texture, SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices,
           const std::vector<int>& indices);
  // Sends the batches from `first` on to SDL; returns how many there are in all.
  size_t draw(SDL_Renderer* r, size_t first = 0) const;
  bool uses(SDL_Texture* texture, size_t first = 0) const;
  size_t size() const { return batches_.size(); }
  void clear();
  // The same textures, blending and triangles, in the same order.
  bool operator==(const FrameBatches& other) const;

 private:
  struct Batch {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    size_t firstVertex, vertexCount, firstIndex, indexCount;
  };
  std::vector<Batch> batches_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace eng
