// Which pieces of a frame are drawn from one picture composed of them (a scene's background,
// sofa, bars and whatever else stays put), and when that picture is composed again. Rules only,
// apart from drawing: they read the frame's pieces and how long each has looked the same.
//
// A piece that looked exactly the same for a few frames in a row is settled. The settled pieces
// that are clear of every unsettled piece drawn before them can be drawn first, from the
// composed picture, and the others after it in their order: the frame comes out the same. The
// picture is kept while all of its pieces are still in the frame, unchanged and clear of what
// moved in between; once one of them changes (opacity, place, picture, a new piece over it, ...)
// it is composed again from the pieces settled by then.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/frame_pieces.h"

namespace eng {

// How many frames in a row each piece of a frame has looked exactly so.
class PieceAges {
 public:
  // For each piece of `frame`: one more than the same piece's age in the frame last kept, or 1.
  std::vector<int> of(const FramePieces& frame) const;
  void keep(const FramePieces& frame, const std::vector<int>& ages);
  bool uses(SDL_Texture* texture) const { return last_.uses(texture); }
  void forget();

 private:
  FramePieces last_;
  std::vector<int> lastAges_;
  std::vector<std::pair<uint64_t, uint32_t>> byHash_;  // the last frame's pieces by hash
};

// What drawing costs is measured in frames of unblended pixels copied one for one, the cost of
// drawing the composed picture: a piece costs its pixels times its kind's weight. The weights are
// those of the software rasterizer the game draws with headless and on virtual displays
// (1080x1920, a picture filtered and blended costs 2.2 times a plain copy of the frame).
struct CompositeRules {
  int settledFrames = 8;       // a piece that looked the same this many frames in a row is settled
  float plainWeight = 1.0f;    // plain colour, blended or not
  float pictureWeight = 1.7f;  // a picture (filtered), unblended
  float blendedWeight = 2.2f;  // a picture, blended or added
  float worthFrames = 1.15f;   // a picture pays when what it stands for costs this many frames
  float betterBy = 0.25f;      // a kept picture is composed again when a new one saves this much more
};

struct CompositePlan {
  enum Kind { Direct, Reuse, Compose } kind = Direct;
  std::vector<char> taken;  // per piece: 1 when it is drawn from the composed picture
};

// The plan for `frame`, whose pieces have `ages`, given the pieces of the picture composed so far
// (null when there is none) and the output's pixels.
CompositePlan planComposite(const FramePieces& frame, const std::vector<int>& ages, const FramePieces* held,
                            const PixelBox& output, const CompositeRules& rules = {});

// What drawing the taken pieces costs, in frames (see CompositeRules).
double drawingCost(const FramePieces& frame, const std::vector<char>& taken, const PixelBox& output,
                   const CompositeRules& rules = {});
// The settled pieces that can be drawn before all the others.
std::vector<char> settledPieces(const FramePieces& frame, const std::vector<int>& ages, int settledFrames);
// The held pieces found in the frame in their order; empty when one is missing or cannot be
// drawn before the others.
std::vector<char> findHeld(const FramePieces& frame, const FramePieces& held);
// Whether drawing the taken pieces first, then the others, leaves every pixel as drawing all in order.
bool canDrawFirst(const FramePieces& frame, const std::vector<char>& taken);

}  // namespace eng
