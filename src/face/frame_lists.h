// Every frame animation of the pet's face as data: the image files in playing order, the delay
// per frame and the loop count, built from runs ("50..95"), repeats ("100 x 3") and single frames.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/action.h"

namespace frames {

using Files = std::vector<std::string>;

// One frame animation: the sprite shows each file for one frame; the list plays `loops` times.
struct FrameList {
  Files files;
  float delay = 0;
  unsigned loops = 1;
  double playTime() const { return double(files.size()) * delay * loops; }
};

// ---- building blocks ----
// The files of `pattern` (a printf pattern with one int) for from, from +- step, ..., to.
Files range(const char* pattern, int from, int to, int step);
// The files of `pattern` for the numbers given, in that order.
Files numbers(const char* pattern, std::initializer_list<int> list);
// One file `times` times in a row.
Files repeat(const std::string& file, int times);
// A frame animation from parts played one after another.
FrameList build(float delay, unsigned loops, std::initializer_list<Files> parts);
// The runtime's animation for a list (its textures are looked up now).
eng::AnimationPtr toAnimation(const FrameList& list);

// ---- image families ----
inline constexpr const char* kLid = "eyes/eye_%d.png";
inline constexpr const char* kLidOpen = "eyes/eye_normal.png";
inline constexpr const char* kMouthRest = "mouth/mouth_normal.png";
inline constexpr const char* kMouthOpen = "mouth/mouth.png";
inline constexpr const char* kSmile = "mouth/mouth_smile_%02d.png";
inline constexpr const char* kCry = "mouth/mouth_cry%02d.png";
inline constexpr const char* kHurt = "mouth/mouth_hurt%02d.png";
inline constexpr const char* kLaugh = "mouth/laugh_mouth_%02d.png";
inline constexpr const char* kEating = "mouth/eating_mouth_%02d.png";
inline constexpr const char* kSpeaking = "mouth/mouth_speaking_%02d.png";
inline constexpr const char* kCaressing = "mouth/mouth_caressing_%02d.png";

// ---- eyelids ----
FrameList lidWink();
FrameList lidStartCrying();
FrameList lidLaughClose();
FrameList lidLaughSquint();
FrameList lidLaughOpen();
FrameList lidPunchLeft();
FrameList lidPunchRight();

// ---- mouth ----
FrameList mouthSmile();
FrameList mouthStartCrying();
FrameList mouthCrying(int stage);  // stages 1 to 4
FrameList mouthFinishCrying();
FrameList mouthStartLaugh();
FrameList mouthLaugh();
FrameList mouthFinishLaugh();
FrameList mouthOpenEating();
FrameList mouthCloseEating();
FrameList mouthEating(bool isDrink);
FrameList mouthFinishEating();
FrameList mouthStartSpeaking();
FrameList mouthSpeaking(int times);
FrameList mouthFinishSpeaking();
FrameList mouthPunchPain(int punchCounter);
FrameList mouthCaressing();

// ---- all of them ----
// Every file that any of the lists above shows, each once: a scene with the pet's face asks for
// them while it is built (eng::TextureCache::preload), so that the decoding thread has them ready
// after the first frame and no animation opens a file mid-play.
Files allFaceFiles();

}  // namespace frames
