// Every frame animation of the face against its table: files in playing order, frame count,
// delay, loop count and play time. The expected lists are written out frame by frame here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "face/frame_lists.h"
#include "face/tibos_controler.h"
#include "support/game_world.h"

namespace {

// Expands a frame-by-frame description: "normal", "mouth", "lid:75", "smile:03", "cry:45",
// "hurt:20", "laugh:91", "eat:07", "speak:60", "caress:10"; a "*k" suffix repeats the frame k times.
std::vector<std::string> expandFrames(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string token;
  // Tokens are split at white space, and the texts below are adjacent string literals joined by
  // the language, so each piece but the last must end in a space. Without it "lid:85" and "lid:80"
  // would merge into one token and come out as a single wrong path.
  while (in >> token) {
    int times = 1;
    // The repeat count is cut off before the name is looked up: "lid:100*3" gives times 3 and
    // token "lid:100", so eyes/eye_100.png is added three times.
    if (size_t star = token.find('*'); star != std::string::npos) {
      times = std::stoi(token.substr(star + 1));
      token = token.substr(0, star);
    }
    std::string file;
    // The two resting pictures have names of their own: "normal" is the mouth at rest, "open" the
    // eye at rest.
    if (token == "normal") file = "mouth/mouth_normal.png";
    else if (token == "open") file = "eyes/eye_normal.png";
    else if (token == "mouth") file = "mouth/mouth.png";
    else {
      // The number stays text, so the leading zero of "smile:03" survives into the path. A token
      // without a colon gives npos, and npos + 1 wraps to 0: family and number are then both the
      // whole token, and a misspelt word ends in the failure branch.
      size_t colon = token.find(':');
      std::string family = token.substr(0, colon), number = token.substr(colon + 1);
      // The patterns differ by family and must match the file names exactly: cry and hurt have no
      // underscore before the number ("cry:45" is mouth/mouth_cry45.png), and laugh and eat put
      // their word before "mouth".
      if (family == "lid") file = "eyes/eye_" + number + ".png";
      else if (family == "smile") file = "mouth/mouth_smile_" + number + ".png";
      else if (family == "cry") file = "mouth/mouth_cry" + number + ".png";
      else if (family == "hurt") file = "mouth/mouth_hurt" + number + ".png";
      else if (family == "laugh") file = "mouth/laugh_mouth_" + number + ".png";
      else if (family == "eat") file = "mouth/eating_mouth_" + number + ".png";
      else if (family == "speak") file = "mouth/mouth_speaking_" + number + ".png";
      else if (family == "caress") file = "mouth/mouth_caressing_" + number + ".png";
      else ADD_FAILURE() << "unknown frame " << token;
    }
    // An unknown token still adds its empty path. ADD_FAILURE does not stop the function, so the
    // frames after it are expanded too and the count stays meaningful.
    for (int i = 0; i < times; ++i) out.push_back(file);
  }
  return out;
}

// One row of the table. The count and the seconds could be worked out from the other fields, but
// are written by hand as a cross-check: the squinting eyes have 38 frames of 0.024 s played 3
// times, which makes 2.736 s.
struct Expected {
  const char* name;
  frames::FrameList list;
  const char* frames;
  size_t count;
  float delay;
  unsigned loops;
  double seconds;
};

const std::vector<Expected>& table() {
  // Built on the first call and kept, so the references handed out stay valid. The frames
  // functions in the rows run once, at that moment.
  static const std::vector<Expected> t = {
      {"wink", frames::lidWink(),
       "open lid:50 lid:55 lid:60 lid:65 lid:70 lid:75 lid:80 lid:85 lid:90 lid:95 lid:100*3 lid:95 lid:90 lid:85 "
       "lid:80 lid:75 lid:70 lid:65 lid:60 lid:55 lid:50 open",
       25, 0.016f, 1, 0.4},
      {"eyes start crying", frames::lidStartCrying(),
       "open lid:50 lid:55 lid:60 lid:65 lid:70 lid:75 lid:80 lid:85 lid:85*2 lid:80 lid:75", 13, 0.016f, 1, 0.208},
      {"eyes laugh close", frames::lidLaughClose(),
       "open lid:50 lid:55 lid:60 lid:65 lid:70 lid:75 lid:80 lid:85 lid:90 lid:95", 11, 0.016f, 1, 0.176},
      {"eyes laugh squint", frames::lidLaughSquint(),
       "lid:95 lid:90 lid:85 lid:80 lid:75 lid:70*14 lid:75 lid:80 lid:85 lid:90 lid:95*15", 38, 0.024f, 3, 2.736},
      {"eyes laugh open", frames::lidLaughOpen(),
       "lid:95 lid:90 lid:85 lid:80 lid:75 lid:70 lid:65 lid:60 lid:55 lid:50 open", 11, 0.016f, 1, 0.176},
      {"punch left lid", frames::lidPunchLeft(),
       "open lid:50 lid:55 lid:60 lid:65 lid:70 lid:75 lid:80*18 lid:75 lid:70 lid:65 lid:60 lid:55 lid:50 open", 32,
       0.02f, 1, 0.64},
      {"punch right lid", frames::lidPunchRight(),
       "open lid:50 lid:55 lid:60 lid:65 lid:70 lid:75 lid:80 lid:85 lid:90*14 lid:85 lid:80 lid:75 lid:70 lid:65 "
       "lid:60 lid:55 lid:50 open",
       32, 0.02f, 1, 0.64},
      {"smile", frames::mouthSmile(),
       "normal smile:01 smile:02 smile:03 smile:04 smile:05 smile:07*17 smile:05 smile:04 smile:03 smile:02 smile:01 "
       "normal",
       29, 0.04f, 1, 1.16},
      {"start crying", frames::mouthStartCrying(),
       "normal smile:01 smile:02 smile:03 smile:04 smile:05 smile:06 smile:07 cry:10 cry:15 cry:20 cry:25 cry:30 "
       "cry:35 cry:40 cry:45 cry:50 cry:55 cry:60 cry:65 cry:70",
       21, 0.025f, 1, 0.525},
      {"crying 1", frames::mouthCrying(1), "cry:75 cry:80 cry:85 cry:90 cry:95 cry:100*3 cry:95 cry:90 cry:85 cry:80",
       12, 0.025f, 9, 2.7},
      {"crying 2", frames::mouthCrying(2),
       "cry:75 cry:70 cry:65 cry:60 cry:55 cry:50 cry:60 cry:65 cry:70 cry:75*2 cry:70 cry:65 cry:60", 14, 0.025f, 8,
       2.8},
      {"crying 3", frames::mouthCrying(3),
       "cry:55 cry:50 cry:45 cry:40*2 cry:45 cry:50 cry:55 cry:60*2 cry:55 cry:50 cry:45 cry:40", 14, 0.025f, 8, 2.8},
      {"crying 4", frames::mouthCrying(4), "cry:35 cry:30 cry:25*2 cry:30 cry:35 cry:40 cry:35 cry:30", 9, 0.025f, 8,
       1.8},
      {"finish crying", frames::mouthFinishCrying(),
       "cry:25 cry:20 cry:15 cry:10 hurt:20 hurt:10 smile:07 smile:06 smile:05 smile:04 smile:03 smile:02 smile:01 "
       "normal",
       14, 0.03f, 1, 0.42},
      {"start laugh", frames::mouthStartLaugh(),
       "normal laugh:30 laugh:35 laugh:40 laugh:45 laugh:50 laugh:55 laugh:60 laugh:65 laugh:70 laugh:80 laugh:85 "
       "laugh:90 laugh:91 laugh:92 laugh:93 laugh:94 laugh:95 laugh:96 laugh:97 laugh:98 laugh:99 laugh:100",
       23, 0.025f, 1, 0.575},
      {"laugh", frames::mouthLaugh(),
       "laugh:100 laugh:99 laugh:98 laugh:97 laugh:96 laugh:95 laugh:94 laugh:93 laugh:92 laugh:91 laugh:90 laugh:91 "
       "laugh:92 laugh:93 laugh:94 laugh:95 laugh:96 laugh:97 laugh:98 laugh:99 laugh:100 laugh:99 laugh:98 laugh:97 "
       "laugh:96 laugh:95 laugh:96 laugh:97 laugh:98 laugh:99 laugh:100",
       31, 0.025f, 5, 3.875},
      {"finish laugh", frames::mouthFinishLaugh(),
       "laugh:100 laugh:99 laugh:98 laugh:97 laugh:96 laugh:95 laugh:94 laugh:93 laugh:92 laugh:91 laugh:90 laugh:85 "
       "laugh:80 laugh:75 laugh:70 laugh:65 laugh:60 laugh:55 laugh:50 laugh:45 laugh:40 laugh:35 laugh:30 normal",
       24, 0.025f, 1, 0.6},
      {"open eating", frames::mouthOpenEating(),
       "normal smile:01 smile:02 smile:03 smile:04 smile:05 smile:06 smile:07 mouth eat:05 eat:10 eat:15 eat:20 "
       "eat:30 eat:40 eat:50 eat:60 eat:70 eat:80 eat:90 eat:100",
       21, 0.024f, 1, 0.504},
      {"close eating", frames::mouthCloseEating(),
       "eat:100 eat:90 eat:80 eat:70 eat:60 eat:50 eat:40 eat:30 eat:20 eat:15 eat:12 eat:10 eat:07 eat:05", 14, 0.024f,
       1, 0.336},
      {"sipping", frames::mouthEating(true),
       "eat:05 eat:07 eat:10 eat:10 eat:07 eat:07 eat:05 eat:05 eat:05 eat:07 eat:07 eat:10 eat:10 eat:10 eat:07 "
       "eat:05",
       16, 0.025f, 5, 2.0},
      {"chewing", frames::mouthEating(false),
       "eat:05 eat:07 eat:10 eat:12 eat:15 eat:20 eat:30 eat:20 eat:15 eat:20 eat:30 eat:20 eat:15 eat:12 eat:10 "
       "eat:07 eat:05",
       17, 0.025f, 5, 2.125},
      {"finish eating", frames::mouthFinishEating(),
       "eat:05 mouth smile:07 smile:06 smile:05 smile:04 smile:03 smile:02 smile:01 normal", 10, 0.025f, 1, 0.25},
      {"start speaking", frames::mouthStartSpeaking(),
       "normal smile:01 smile:02 smile:03 smile:04 smile:05 smile:06 smile:07 mouth", 9, 0.024f, 1, 0.216},
      {"finish speaking", frames::mouthFinishSpeaking(),
       "mouth smile:07 smile:06 smile:05 smile:04 smile:03 smile:02 smile:01 normal", 9, 0.024f, 1, 0.216},
      {"caressing", frames::mouthCaressing(),
       "normal caress:01 caress:02 caress:03 caress:04 caress:05 caress:06 caress:07 caress:08 caress:09 caress:10 "
       "caress:10 caress:09 caress:08 caress:07 caress:08 caress:09 caress:10 caress:10 caress:09 caress:08 caress:07 "
       "caress:06 caress:05 caress:04 caress:03 caress:02 caress:01 normal",
       29, 0.03f, 1, 0.87},
  };
  return t;
}

// One pass is 21 frames: nine up to speak:50, three of speak:60, nine back down. At 0.02 s each it
// lasts 0.42 s.
const char* kSpeaking =
    "speak:05 speak:07 speak:10 speak:12 speak:15 speak:20 speak:30 speak:40 speak:50 speak:60*3 speak:50 speak:40 "
    "speak:30 speak:20 speak:15 speak:12 speak:10 speak:07 speak:05";
// The 48 frames both pain mouths share. The closing space matters, because the endings are
// appended straight to this text.
const char* kPainCommon =
    "normal smile:01 smile:03 smile:05 smile:07 hurt:20 hurt:40 hurt:60 hurt:80 hurt:100*25 hurt:90 hurt:80 hurt:70 "
    "hurt:60 hurt:50 hurt:40*6 hurt:30 hurt:20 hurt:10 ";

void expectList(const frames::FrameList& list, const std::string& framesText, size_t count, float delay, unsigned loops,
                double seconds) {
  std::vector<std::string> want = expandFrames(framesText);
  // Checks the hand-written text against the hand-written count first, so a slip in the table is
  // reported as such and not as a wrong animation. A failed ASSERT leaves only this helper; the
  // caller's loop goes on with the next list.
  ASSERT_EQ(want.size(), count) << "the expected list itself";
  EXPECT_EQ(list.files, want);
  EXPECT_FLOAT_EQ(list.delay, delay);
  EXPECT_EQ(list.loops, loops);
  // The delay is a float and the expected time a double, so the product is compared with a small
  // tolerance instead of exactly.
  EXPECT_NEAR(list.playTime(), seconds, 1e-6);
}

TEST(FrameLists, EveryAnimationMatchesItsTable) {
  // The trace adds the animation's name to failures raised inside expectList, which would
  // otherwise all point at the same few lines.
  for (const Expected& e : table()) {
    SCOPED_TRACE(e.name);
    expectList(e.list, e.frames, e.count, e.delay, e.loops, e.seconds);
  }
}

TEST(FrameLists, SpeakingLoopsAsOftenAsThePetSaysNo) {
  // The argument changes only the loop count. The frames and the delay stay the same, so three
  // loops last 3 * 0.42 = 1.26 s.
  for (int n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    expectList(frames::mouthSpeaking(n), kSpeaking, 21, 0.02f, unsigned(n), 0.42 * n);
  }
}

TEST(FrameLists, PunchPainMouthDependsOnTheCounter) {
  const std::string backToRest = std::string(kPainCommon) +
                                 "smile:07 smile:06 smile:05 smile:04 smile:03 smile:03 smile:02 smile:01 normal";
  // Ends on hurt:20 instead of the resting mouth. Both endings add 9 frames to the shared 48, so
  // the two variants have 57 frames and last 57 * 0.02 = 1.14 s alike.
  const std::string leftHurt = std::string(kPainCommon) +
                               "hurt:10 hurt:20 hurt:30 hurt:40 hurt:30 hurt:20 hurt:10 "
                               "hurt:10 hurt:20";
  // Only 2 selects the hurt ending. The values on both sides of it are tried, so a comparison such
  // as "2 or more" would fail at 3.
  for (int counter : {0, 1, 2, 3}) {
    SCOPED_TRACE(counter);
    expectList(frames::mouthPunchPain(counter), counter == 2 ? leftHurt : backToRest, 57, 0.02f, 1, 1.14);
  }
}

TEST(FrameLists, PunchedLidsStopShortOfClosing) {
  auto contains = [](const frames::FrameList& l, const char* f) {
    return std::find(l.files.begin(), l.files.end(), f) != l.files.end();
  };
  // The frame where the lid stops must be there and the next one must not: 90 without 95 for the
  // right eye, 80 without 85 for the left. The positive checks also keep the negative ones from
  // passing on an empty list.
  EXPECT_TRUE(contains(frames::lidPunchRight(), "eyes/eye_90.png"));
  EXPECT_FALSE(contains(frames::lidPunchRight(), "eyes/eye_95.png"));
  EXPECT_FALSE(contains(frames::lidPunchRight(), "eyes/eye_100.png"));
  EXPECT_TRUE(contains(frames::lidPunchLeft(), "eyes/eye_80.png"));
  EXPECT_FALSE(contains(frames::lidPunchLeft(), "eyes/eye_85.png"));
}

// The getters hand out the same lists as runtime animations, a new one on every call.
TEST(FrameLists, GettersReturnFreshAnimationsOfTheirLists) {
  // The lists in the other tests are plain data and need no engine. The getters make runtime
  // animations, so a world with its resources is set up first.
  GameWorld world;
  world.prepareResources();
  struct Getter {
    const char* name;
    // A plain function pointer, so only getters without parameters fit in this table. Those that
    // take an argument are checked after the loop.
    eng::AnimationPtr (*get)();
    frames::FrameList list;
  };
  const Getter getters[] = {
      {"start crying", &TibosControler::getTibosMouthStartCrying, frames::mouthStartCrying()},
      {"crying 1", &TibosControler::getTibosMouthCrying1, frames::mouthCrying(1)},
      {"crying 2", &TibosControler::getTibosMouthCrying2, frames::mouthCrying(2)},
      {"crying 3", &TibosControler::getTibosMouthCrying3, frames::mouthCrying(3)},
      {"crying 4", &TibosControler::getTibosMouthCrying4, frames::mouthCrying(4)},
      {"finish crying", &TibosControler::getTibosMouthFinishCrying, frames::mouthFinishCrying()},
      {"start laugh", &TibosControler::getTibosMouthStartLaugh, frames::mouthStartLaugh()},
      {"laugh", &TibosControler::getTibosMouthLaugh, frames::mouthLaugh()},
      {"finish laugh", &TibosControler::getTibosMouthFinishLaugh, frames::mouthFinishLaugh()},
      {"finish eating", &TibosControler::getTibosMouthFinishEating, frames::mouthFinishEating()},
      {"start speaking", &TibosControler::getTibosMouthStartSpeaking, frames::mouthStartSpeaking()},
      {"finish speaking", &TibosControler::getTibosMouthFinishSpeaking, frames::mouthFinishSpeaking()},
  };
  for (const Getter& g : getters) {
    SCOPED_TRACE(g.name);
    // Both animations are held at the same time. If the first were released before the second was
    // made, the two could share an address and the comparison would say nothing.
    eng::AnimationPtr a = g.get(), b = g.get();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->files(), g.list.files);
    EXPECT_FLOAT_EQ(a->getDelayPerUnit(), g.list.delay);
    EXPECT_EQ(a->getLoops(), g.list.loops);
  }
  for (bool drink : {true, false})
    EXPECT_EQ(TibosControler::getTibosMouthEating(drink)->files(), frames::mouthEating(drink).files);
  // Here the loop count is what depends on the argument, so that is what gets compared.
  for (int n : {1, 2, 3}) EXPECT_EQ(TibosControler::getTibosMouthSpeaking(n)->getLoops(), unsigned(n));
  // 0 and 2 stand for the two endings of the pain mouth.
  for (int c : {0, 2})
    EXPECT_EQ(TibosControler::getPuchPainMouthAnimation(c)->files(), frames::mouthPunchPain(c).files);
}

TEST(FrameLists, TheCryingAndLaughSetsLastAsLong) {
  // The six parts played one after another: 0.525 + 2.7 + 2.8 + 2.8 + 1.8 + 0.42 = 11.045 s. A
  // change of delay, loops or length in one list shows up here as well as in its table row.
  double crying = frames::mouthStartCrying().playTime() + frames::mouthCrying(1).playTime() +
                  frames::mouthCrying(2).playTime() + frames::mouthCrying(3).playTime() +
                  frames::mouthCrying(4).playTime() + frames::mouthFinishCrying().playTime();
  EXPECT_NEAR(crying, 11.045, 1e-5);
  // 0.575 + 3.875 + 0.6 = 5.05 s, most of it from the five loops in the middle.
  double laugh = frames::mouthStartLaugh().playTime() + frames::mouthLaugh().playTime() +
                 frames::mouthFinishLaugh().playTime();
  EXPECT_NEAR(laugh, 5.05, 1e-5);
  // 0.176 + 2.736 + 0.176 = 3.088 s, so the eyes are done about two seconds before the mouth's
  // 5.05 s are over.
  double eyesLaugh = frames::lidLaughClose().playTime() + frames::lidLaughSquint().playTime() +
                     frames::lidLaughOpen().playTime();
  EXPECT_NEAR(eyesLaugh, 3.088, 1e-5);
}

}  // namespace
