/*
 * Records a frame's triangle pieces, compares them with those of another frame and sends them to
 * SDL in as few calls as the drawing order lets it find. add() and addCopy() append to three lists
 * that move together: the pieces hold offsets into one shared vertex list and one shared index
 * list. Hash, box and flatness are worked out once in add(), so that same(), sameFlatColour() and
 * batches() can lean on them later. draw() asks batches() for the grouping, then rebuilds each
 * group as one run of vertices and indices.
 */
#include "engine/frame_pieces.h"

#include <algorithm>
#include <cstring>

namespace eng {

namespace {

// FNV-1a over raw bytes: equal pieces hash alike, and a differing one almost never does.
uint64_t hashBytes(uint64_t h, const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// Starts from the first vertex, so count must be at least 1; add() turns empty pieces away before
// calling this.
PixelBox boundsOf(const SDL_Vertex* v, int count) {
  PixelBox b{v[0].position.x, v[0].position.y, v[0].position.x, v[0].position.y};
  for (int i = 1; i < count; ++i) {
    b.left = std::min(b.left, v[i].position.x);
    b.right = std::max(b.right, v[i].position.x);
    b.top = std::min(b.top, v[i].position.y);
    b.bottom = std::max(b.bottom, v[i].position.y);
  }
  return b;
}

// Whether the triangles lay one colour over the upright rectangle of their corners: one quad
// (two triangles of corners 0-1-2 and 0-2-3) whose sides run along the pixel rows and columns,
// the same tint at every corner, and no picture or a picture of one colour.
bool layFlatColour(const SDL_Texture* texture, bool oneColour, const SDL_Vertex* v, int vertexCount, const int* indices,
                   int indexCount) {
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  if (vertexCount != 4 || indexCount != 6 || !std::equal(indices, indices + 6, kQuad)) return false;
  if (texture && !oneColour) return false;
  for (int k = 1; k < 4; ++k)
    if (std::memcmp(&v[k].color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
  // The corners may go round either way: (0,0) (10,0) (10,5) (0,5) passes as rowsFirst, (0,0)
  // (0,5) (10,5) (10,0) as columnsFirst. The comparisons are exact, so a slightly turned quad is
  // not flat.
  const auto &a = v[0].position, &b = v[1].position, &c = v[2].position, &d = v[3].position;
  const bool rowsFirst = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
  const bool columnsFirst = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
  return rowsFirst || columnsFirst;
}

}  // namespace

float PixelBox::areaWithin(const PixelBox& area) const {
  const float w = std::min(right, area.right) - std::max(left, area.left);
  const float h = std::min(bottom, area.bottom) - std::max(top, area.top);
  // Both sides are tested before multiplying, as two negative ones would give a positive area. A
  // box 0..10 by 0..10 within 8..20 by -5..4 gives 2 * 4 = 8.
  return w > 0 && h > 0 ? w * h : 0;
}

void FramePieces::add(const Texture* picture, SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices,
                      int vertexCount, const int* indices, int indexCount, bool oneColour) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  uint64_t h = 14695981039346656037ull;
  // The texture counts by its address, not its pixels: a picture redrawn in the same texture
  // hashes the same.
  h = hashBytes(h, &texture, sizeof texture);
  h = hashBytes(h, &blend, sizeof blend);
  h = hashBytes(h, vertices, sizeof(SDL_Vertex) * size_t(vertexCount));
  h = hashBytes(h, indices, sizeof(int) * size_t(indexCount));
  // The offsets are the list sizes before this piece's data is appended, so this must come before
  // the two inserts below.
  pieces_.push_back({picture, texture, blend, uint32_t(vertices_.size()), uint32_t(vertexCount),
                     uint32_t(indices_.size()), uint32_t(indexCount), boundsOf(vertices, vertexCount), h,
                     layFlatColour(texture, oneColour, vertices, vertexCount, indices, indexCount)});
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  indices_.insert(indices_.end(), indices, indices + indexCount);
}

void FramePieces::addCopy(const FramePieces& other, size_t i) {
  const Piece& p = other.pieces_[i];
  Piece copy = p;
  // Only the offsets change. The indices count from the piece's own first vertex, so they, the
  // hash and the box hold in the new list too. `other` must be a different object, because p
  // refers into its list while this one grows.
  copy.firstVertex = uint32_t(vertices_.size());
  copy.firstIndex = uint32_t(indices_.size());
  pieces_.push_back(copy);
  vertices_.insert(vertices_.end(), other.vertices_.begin() + p.firstVertex,
                   other.vertices_.begin() + p.firstVertex + p.vertexCount);
  indices_.insert(indices_.end(), other.indices_.begin() + p.firstIndex,
                  other.indices_.begin() + p.firstIndex + p.indexCount);
}

bool FramePieces::same(size_t i, const FramePieces& other, size_t j) const {
  const Piece &a = pieces_[i], &b = other.pieces_[j];
  // The cheap fields settle most differences; the byte comparison below then makes sure that two
  // pieces with colliding hashes are not taken for the same.
  if (a.hash != b.hash || a.texture != b.texture || a.blend != b.blend || a.vertexCount != b.vertexCount ||
      a.indexCount != b.indexCount)
    return false;
  return std::memcmp(&vertices_[a.firstVertex], &other.vertices_[b.firstVertex], sizeof(SDL_Vertex) * a.vertexCount) ==
             0 &&
         std::memcmp(&indices_[a.firstIndex], &other.indices_[b.firstIndex], sizeof(int) * a.indexCount) == 0;
}

bool FramePieces::sameFlatColour(size_t i, const FramePieces& other, size_t j) const {
  const Piece &a = pieces_[i], &b = other.pieces_[j];
  // The first corner's tint speaks for all four, since a flat piece has one tint throughout. The
  // boxes are left out on purpose: the two may lie in different places.
  return a.flat && b.flat && a.texture == b.texture && a.blend == b.blend &&
         std::memcmp(&vertices_[a.firstVertex].color, &other.vertices_[b.firstVertex].color, sizeof(SDL_Color)) == 0;
}

bool FramePieces::operator==(const FramePieces& other) const {
  if (pieces_.size() != other.pieces_.size()) return false;
  for (size_t i = 0; i < pieces_.size(); ++i)
    if (!same(i, other, i)) return false;
  return true;
}

bool FramePieces::uses(SDL_Texture* texture) const {
  return std::any_of(pieces_.begin(), pieces_.end(), [&](const Piece& p) { return p.texture == texture; });
}

void FramePieces::clear() {
  pieces_.clear();
  vertices_.clear();
  indices_.clear();
}

void FramePieces::gather(size_t first, size_t end, std::vector<SDL_Vertex>* vertices, std::vector<int>* indices) const {
  vertices->clear();
  indices->clear();
  for (size_t i = first; i < end; ++i) {
    const Piece& p = pieces_[i];
    const int base = int(vertices->size());
    vertices->insert(vertices->end(), vertices_.begin() + p.firstVertex,
                     vertices_.begin() + p.firstVertex + p.vertexCount);
    // Indices shift by the vertices gathered before the piece: after a piece of 4 vertices, a
    // triangle 0, 1, 2 becomes 4, 5, 6.
    for (uint32_t k = 0; k < p.indexCount; ++k) indices->push_back(base + indices_[p.firstIndex + k]);
  }
}

namespace {

// How many calls back a piece may go to join one of its texture and blending.
constexpr size_t kBatchesBack = 48;

// The box of every pixel a piece may change, a pixel more around it (edge rules and rounding).
PixelBox pixelsMayChange(const PixelBox& b) { return {b.left - 1, b.top - 1, b.right + 1, b.bottom + 1}; }

}  // namespace

std::vector<std::vector<uint32_t>> FramePieces::batches(const std::vector<char>* pick, char picked) const {
  std::vector<std::vector<uint32_t>> calls;
  std::vector<PixelBox> reach;  // of each call, all its pieces' boxes joined
  for (size_t i = 0; i < pieces_.size(); ++i) {
    // `pick` needs an entry for each piece. A piece skipped here never enters a call, so it cannot
    // block a later one from joining.
    if (pick && (*pick)[i] != picked) continue;
    const Piece& p = pieces_[i];
    const PixelBox mine = pixelsMayChange(p.box);
    // The latest call of the same kind that no call after it stands in the way of: drawn in it,
    // the piece goes before those later calls, which must then cover none of its pixels.
    size_t join = calls.size();
    // Say a body at 0..10, an eye at 2..4 and a second body at 20..30, all in one row. The second
    // body, widened to 19..31, misses the eye, so the search goes on to the first body's call: {0,
    // 2}, {1}. At 3..13 it would touch the eye and open a third call. The limit keeps the search
    // short in frames of many calls.
    for (size_t back = 0; back < calls.size() && back < kBatchesBack; ++back) {
      const size_t c = calls.size() - 1 - back;
      const Piece& lead = pieces_[calls[c].front()];
      // Tested before any overlap: a piece may cover others in its own call, because it is
      // appended after them and still drawn later.
      if (lead.texture == p.texture && lead.blend == p.blend) {
        join = c;
        break;
      }
      // The joined box is a quick first test; it may span gaps between pieces, so a hit is checked
      // against each piece.
      if (reach[c].overlaps(mine) &&
          std::any_of(calls[c].begin(), calls[c].end(), [&](uint32_t k) { return pieces_[k].box.overlaps(mine); }))
        break;
    }
    if (join == calls.size()) {
      calls.push_back({uint32_t(i)});
      reach.push_back(p.box);
      continue;
    }
    calls[join].push_back(uint32_t(i));
    // The joined box must grow with each piece, or the quick test above would miss an overlap and
    // let a later piece slip under this one.
    PixelBox& r = reach[join];
    r = {std::min(r.left, p.box.left), std::min(r.top, p.box.top), std::max(r.right, p.box.right),
         std::max(r.bottom, p.box.bottom)};
  }
  return calls;
}

void FramePieces::draw(SDL_Renderer* r, const std::vector<char>* pick, char picked) const {
  batches_ = batches(pick, picked);
  for (const std::vector<uint32_t>& call : batches_) {
    const Piece& lead = pieces_[call.front()];
    // Clearing keeps the memory for the next call. These buffers belong to the object, so two
    // threads must not draw the same one at once.
    sendVertices_.clear();
    sendIndices_.clear();
    for (uint32_t i : call) {
      const Piece& p = pieces_[i];
      const int base = int(sendVertices_.size());
      sendVertices_.insert(sendVertices_.end(), vertices_.begin() + p.firstVertex,
                           vertices_.begin() + p.firstVertex + p.vertexCount);
      for (uint32_t k = 0; k < p.indexCount; ++k) sendIndices_.push_back(base + indices_[p.firstIndex + k]);
    }
    // SDL takes the blending from the texture, or from the renderer when there is none, so it is
    // set before each call and stays set afterwards.
    if (lead.texture) SDL_SetTextureBlendMode(lead.texture, lead.blend);
    else SDL_SetRenderDrawBlendMode(r, lead.blend);
    SDL_RenderGeometry(r, lead.texture, sendVertices_.data(), int(sendVertices_.size()), sendIndices_.data(),
                       int(sendIndices_.size()));
  }
}

}  // namespace eng
