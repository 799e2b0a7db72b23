// The SpiderDrop face's frame lists: the pet's own wink, caress and punch lists, with the smaller
// face's images from the game's folder.
#pragma once
#include "face/frame_lists.h"

namespace spiderframes {

// The 0.4 s wink of both lids (25 frames of 0.016 s).
frames::FrameList lidWink();
// The pleased mouth of a close pass (29 frames of 0.03 s).
frames::FrameList mouthEnjoying();
// The pained mouth of a hit, ending at rest (57 frames of 0.02 s).
frames::FrameList mouthHit();
// Every picture of the three lists once, for the scene to decode while it is built, so that no
// blink, pass or hit opens a file in the middle of play.
frames::Files allFaceFiles();

}  // namespace spiderframes
