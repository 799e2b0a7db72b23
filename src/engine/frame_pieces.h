// The pieces of one frame as they go to SDL, kept until the frame ends instead of drawn at once:
// each a texture (or none for plain colour), a blending, its triangles and the box of output
// pixels they fall in. Kept so, a window can tell a frame that looks exactly like the one it shows
// and leave it be, and the pieces that stay put from frame to frame can be drawn from one picture
// composed of them (composite_plan.h).
#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Texture;

// A rectangle of output pixels, y down; right and bottom are past its last pixel.
struct PixelBox {
  float left = 0, top = 0, right = 0, bottom = 0;
  // True when a pixel may be in both (boxes that merely touch count, to be safe).
  bool overlaps(const PixelBox& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }
  // The pixels of the box inside `area`.
  float areaWithin(const PixelBox& area) const;
};

class FramePieces {
 public:
  struct Piece {
    const Texture* picture;  // what the benchmarks' tap names; null for plain colour
    SDL_Texture* texture;    // its GPU copy, or null for plain colour
    SDL_BlendMode blend;
    uint32_t firstVertex, vertexCount, firstIndex, indexCount;  // indices count from the piece's first vertex
    PixelBox box;
    uint64_t hash;  // of the texture, blending, vertices and indices
    // One colour over an upright rectangle (its box): a plain-colour quad, or one of a picture
    // whose every pixel is the same, tinted alike at its four corners.
    bool flat;
  };

  // A piece of triangles: `indices` number `vertices` from 0; `oneColour` when every pixel of the
  // picture is the same (plain colour is one colour anyway).
  void add(const Texture* picture, SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices,
           int vertexCount, const int* indices, int indexCount, bool oneColour = false);
  // Piece i of `other`, as it is.
  void addCopy(const FramePieces& other, size_t i);
  size_t size() const { return pieces_.size(); }
  bool empty() const { return pieces_.empty(); }
  const Piece& operator[](size_t i) const { return pieces_[i]; }
  // Piece i draws exactly what piece j of `other` draws (texture, blending, triangles).
  bool same(size_t i, const FramePieces& other, size_t j) const;
  // Piece i and piece j of `other` are both flat and lay the same colour the same way (texture,
  // blending, tint): a pixel either covers comes out the same; only where one covers and the
  // other does not can it differ.
  bool sameFlatColour(size_t i, const FramePieces& other, size_t j) const;
  // The same pieces in the same order.
  bool operator==(const FramePieces& other) const;
  bool uses(SDL_Texture* texture) const;
  void clear();

  // Sends the pieces to SDL; with a `pick`, only those whose entry equals `picked`. Each pixel
  // gets the pieces that cover it in their order, but pieces of one texture and blending go in
  // one call when every piece they would be drawn across covers none of their pixels (the faces of
  // a board: all the bodies, then all the eyes), as do pieces with only left-out ones between.
  void draw(SDL_Renderer* r, const std::vector<char>* pick = nullptr, char picked = 1) const;
  // The calls draw() makes: each the pieces it sends, in order.
  std::vector<std::vector<uint32_t>> batches(const std::vector<char>* pick = nullptr, char picked = 1) const;
  // The frame as consecutive runs of one picture, texture and blending: `batch(first, end)` for
  // each run of pieces [first, end).
  template <class F>
  void forEachBatch(F&& batch) const {
    for (size_t first = 0, end = 0; first < pieces_.size(); first = end) {
      for (end = first + 1; end < pieces_.size() && sameKind(pieces_[end], pieces_[first]); ++end) {
      }
      batch(first, end);
    }
  }
  // The vertices and indices of pieces [first, end) as one batch (indices from its first vertex).
  void gather(size_t first, size_t end, std::vector<SDL_Vertex>* vertices, std::vector<int>* indices) const;

 private:
  static bool sameKind(const Piece& a, const Piece& b) {
    return a.picture == b.picture && a.texture == b.texture && a.blend == b.blend;
  }
  std::vector<Piece> pieces_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  mutable std::vector<SDL_Vertex> sendVertices_;  // reused by draw()
  mutable std::vector<int> sendIndices_;
  mutable std::vector<std::vector<uint32_t>> batches_;
};

}  // namespace eng
