// A frame redrawn only where it changed (frame_damage.h), in whole output pixels: the parts to
// redraw, and how they are drawn. Parts whose pieces all lie inside them are drawn together and
// unclipped, each piece once (a breathing sprite alone in its part costs its own pixels and no
// more); each other part is drawn under a clip of its own, with the pieces that reach into it.
// Rules only, apart from drawing.
#pragma once
#include <SDL.h>

#include <vector>

#include "engine/frame_damage.h"

namespace eng {

// The output pixels a piece's box may change, with a pixel more around it (the renderers' edge
// rules and rounding stay inside that).
SDL_Rect pixelsAround(const PixelBox& box);

// The parts of `frame` (the frame's pixels in the output) to redraw for `damage`; false when there
// is nothing to redraw or they would cover `most` (a share) of the frame or more.
bool partsToRedraw(const Damage& damage, const SDL_Rect& frame, double most, std::vector<SDL_Rect>* parts);

struct PartsRedraw {
  std::vector<SDL_Rect> together;    // drawn unclipped, all at once
  std::vector<char> togetherPieces;  // per piece of the frame: 1 when drawn for them
  struct Clipped {
    SDL_Rect part;
    std::vector<char> pieces;  // per piece of the frame: 1 when it reaches into the part
  };
  std::vector<Clipped> clipped;
};

// How `parts` of `frame` are redrawn in an output of the pixels `output`; the pieces marked in
// `fromPicture` (null: none) are drawn from the composed picture under every part instead.
// Whatever a piece draws past the output is lost anyway, so only its pixels in it count.
PartsRedraw planPartsRedraw(const FramePieces& frame, const std::vector<char>* fromPicture,
                            const std::vector<SDL_Rect>& parts, const SDL_Rect& output);

}  // namespace eng
