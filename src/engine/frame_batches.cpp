/*
 * Records a frame's triangle batches in flat vertex and index arrays, with one entry per batch
 * saying which slice is its own. Drawing and comparing both walk these entries in the order they
 * were added. Textures are held as plain pointers, so they must outlive the recorded batches.
 */
#include "engine/frame_batches.h"

#include <cstring>

namespace eng {

void FrameBatches::add(SDL_Texture* texture, SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices,
                       const std::vector<int>& indices) {
  // The starts are read before the arrays grow: after a batch of 4 vertices and 6 indices, the
  // next starts at vertex 4 and index 6.
  batches_.push_back({texture, blend, vertices_.size(), vertices.size(), indices_.size(), indices.size()});
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
}

size_t FrameBatches::draw(SDL_Renderer* r, size_t first) const {
  for (size_t i = first; i < batches_.size(); ++i) {
    const Batch& b = batches_[i];
    if (b.texture) SDL_SetTextureBlendMode(b.texture, b.blend);
    else SDL_SetRenderDrawBlendMode(r, b.blend);
    // Indices count from the batch's own first vertex, so the vertex pointer is moved there.
    SDL_RenderGeometry(r, b.texture, vertices_.data() + b.firstVertex, int(b.vertexCount),
                       indices_.data() + b.firstIndex, int(b.indexCount));
  }
  return batches_.size();
}

bool FrameBatches::uses(SDL_Texture* texture, size_t first) const {
  for (size_t i = first; i < batches_.size(); ++i)
    if (batches_[i].texture == texture) return true;
  return false;
}

void FrameBatches::clear() {
  batches_.clear();
  vertices_.clear();
  indices_.clear();
}

bool FrameBatches::operator==(const FrameBatches& other) const {
  if (batches_.size() != other.batches_.size() || vertices_.size() != other.vertices_.size() ||
      indices_.size() != other.indices_.size())
    return false;
  for (size_t i = 0; i < batches_.size(); ++i) {
    const Batch &a = batches_[i], &b = other.batches_[i];
    if (a.texture != b.texture || a.blend != b.blend || a.vertexCount != b.vertexCount || a.indexCount != b.indexCount)
      return false;
  }
  // Same sizes throughout, so the flat arrays line up batch by batch.
  auto same = [](const auto& x, const auto& y) {
    // An empty vector may hand out a null pointer, which memcmp must not get.
    return x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(x[0])) == 0;
  };
  return same(vertices_, other.vertices_) && same(indices_, other.indices_);
}

}  // namespace eng
