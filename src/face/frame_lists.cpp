// The frame lists of the eyelids and the mouth, written as runs and repeats of image numbers.
#include "face/frame_lists.h"

#include <algorithm>
#include <cstdio>

namespace frames {

namespace {

// Turns short recipes of image numbers into the frame lists the face plays. Small helpers make
// runs of file names, build joins the runs and adds a delay and a loop count, and toAnimation
// hands the result to the engine. Nothing is kept between calls, so a named list is built anew
// whenever it is asked for. Lists that play in a row mostly meet at the same or a neighbouring
// image, so changing the first or last frame of one can make the face jump where the next begins.
std::string fileOf(const char* pattern, int n) {
  char name[128];
  snprintf(name, sizeof name, pattern, n);
  return name;
}

Files one(const std::string& file) { return {file}; }

}  // namespace

// The direction comes from comparing the two ends, so step must be positive both ways; with 0 the
// loop would never end. The far end is included only if whole steps reach it: 50 to 95 by 5 gives
// ten files, 95 to 50 the same ten backwards.
Files range(const char* pattern, int from, int to, int step) {
  Files out;
  if (from <= to)
    for (int n = from; n <= to; n += step) out.push_back(fileOf(pattern, n));
  else
    for (int n = from; n >= to; n -= step) out.push_back(fileOf(pattern, n));
  return out;
}

Files numbers(const char* pattern, std::initializer_list<int> list) {
  Files out;
  for (int n : list) out.push_back(fileOf(pattern, n));
  return out;
}

// A negative count would turn into a huge one in the cast; 0 gives no files.
Files repeat(const std::string& file, int times) { return Files(size_t(times), file); }

FrameList build(float delay, unsigned loops, std::initializer_list<Files> parts) {
  FrameList list;
  list.delay = delay;
  list.loops = loops;
  for (const Files& part : parts) list.files.insert(list.files.end(), part.begin(), part.end());
  return list;
}

eng::AnimationPtr toAnimation(const FrameList& list) {
  eng::AnimationPtr animation = eng::Animation::create();
  for (const std::string& file : list.files) animation->addSpriteFrameWithFile(file);
  animation->setDelayPerUnit(list.delay);
  animation->setLoops(list.loops);
  return animation;
}

// ---- eyelids: "50..95" is range(kLid, 50, 95, 5) ----

FrameList lidWink() {
  // 1 + 10 + 3 + 10 + 1 = 25 frames of 0.016 s make 0.4 s.
  return build(
      0.016f, 1,
      {one(kLidOpen), range(kLid, 50, 95, 5), repeat(fileOf(kLid, 100), 3), range(kLid, 95, 50, 5), one(kLidOpen)});
}

// Image 85 ends the run and is then repeated twice, so it holds for three frames before the lid
// eases back to 75.
FrameList lidStartCrying() {
  return build(0.016f, 1,
               {one(kLidOpen), range(kLid, 50, 85, 5), repeat(fileOf(kLid, 85), 2), numbers(kLid, {80, 75})});
}

FrameList lidLaughClose() { return build(0.016f, 1, {one(kLidOpen), range(kLid, 50, 95, 5)}); }

// Each round starts and ends on 95, which is also where lidLaughClose stops and lidLaughOpen
// starts, so all the joins are smooth. A round has 5 + 14 + 4 + 15 = 38 frames; three rounds take
// 2.736 s.
FrameList lidLaughSquint() {
  return build(
      0.024f, 3,
      {range(kLid, 95, 75, 5), repeat(fileOf(kLid, 70), 14), range(kLid, 75, 90, 5), repeat(fileOf(kLid, 95), 15)});
}

FrameList lidLaughOpen() { return build(0.016f, 1, {range(kLid, 95, 50, 5), one(kLidOpen)}); }

// Keep this as long as lidPunchRight, or the lids stop opening together: 1 + 6 + 18 + 6 + 1 = 32
// frames here, 1 + 8 + 14 + 8 + 1 = 32 there, where longer runs are balanced by a shorter hold.
FrameList lidPunchLeft() {
  return build(
      0.02f, 1,
      {one(kLidOpen), range(kLid, 50, 75, 5), repeat(fileOf(kLid, 80), 18), range(kLid, 75, 50, 5), one(kLidOpen)});
}

FrameList lidPunchRight() {
  return build(
      0.02f, 1,
      {one(kLidOpen), range(kLid, 50, 85, 5), repeat(fileOf(kLid, 90), 14), range(kLid, 85, 50, 5), one(kLidOpen)});
}

// ---- mouth ----

FrameList mouthSmile() {
  return build(0.04f, 1,
               {one(kMouthRest), range(kSmile, 1, 5, 1), repeat(fileOf(kSmile, 7), 17), range(kSmile, 5, 1, 1),
                one(kMouthRest)});
}

FrameList mouthStartCrying() {
  return build(0.025f, 1, {one(kMouthRest), range(kSmile, 1, 7, 1), range(kCry, 10, 70, 5)});
}

// Each stage stops one step from where the next starts: 80 then 75, 60 then 55, 40 then 35.
FrameList mouthCrying(int stage) {
  switch (stage) {
    case 1: return build(0.025f, 9, {range(kCry, 75, 95, 5), repeat(fileOf(kCry, 100), 3), range(kCry, 95, 80, 5)});
    case 2:
      return build(
          0.025f, 8,
          {range(kCry, 75, 50, 5), range(kCry, 60, 70, 5), repeat(fileOf(kCry, 75), 2), range(kCry, 70, 60, 5)});
    case 3:
      return build(0.025f, 8,
                   {range(kCry, 55, 45, 5), repeat(fileOf(kCry, 40), 2), range(kCry, 45, 55, 5),
                    repeat(fileOf(kCry, 60), 2), range(kCry, 55, 40, 5)});
    // Stage 4, and also any number outside 1 to 3. It stops on 30, one step before the 25 that
    // opens mouthFinishCrying.
    default:
      return build(
          0.025f, 8,
          {numbers(kCry, {35, 30}), repeat(fileOf(kCry, 25), 2), range(kCry, 30, 40, 5), range(kCry, 35, 30, 5)});
  }
}

FrameList mouthFinishCrying() {
  return build(0.03f, 1, {range(kCry, 25, 10, 5), numbers(kHurt, {20, 10}), range(kSmile, 7, 1, 1), one(kMouthRest)});
}

// The steps shrink from 5 to 1 near the end, so the mouth slows as it nears 100, where mouthLaugh
// takes over.
FrameList mouthStartLaugh() {
  return build(0.025f, 1,
               {one(kMouthRest), range(kLaugh, 30, 70, 5), range(kLaugh, 80, 90, 5), range(kLaugh, 91, 100, 1)});
}

FrameList mouthLaugh() {
  return build(
      0.025f, 5,
      {range(kLaugh, 100, 90, 1), range(kLaugh, 91, 100, 1), range(kLaugh, 99, 95, 1), range(kLaugh, 96, 100, 1)});
}

FrameList mouthFinishLaugh() {
  return build(0.025f, 1, {range(kLaugh, 100, 90, 1), range(kLaugh, 85, 30, 5), one(kMouthRest)});
}

FrameList mouthOpenEating() {
  return build(0.024f, 1,
               {one(kMouthRest), range(kSmile, 1, 7, 1), one(kMouthOpen), range(kEating, 5, 20, 5),
                range(kEating, 30, 100, 10)});
}

// Picks up at 100, where mouthOpenEating stops, and ends on 5, where mouthEating starts.
FrameList mouthCloseEating() {
  return build(0.024f, 1, {range(kEating, 100, 30, 10), numbers(kEating, {20, 15, 12, 10, 7, 5})});
}

// Both kinds start and end on 5, so the five rounds join smoothly. A sip opens no further than 10
// and has 16 frames; a chew reaches 30 twice and has 17, so they last 2.0 s and 2.125 s.
FrameList mouthEating(bool isDrink) {
  Files sharedStart = numbers(kEating, {5, 7, 10});
  Files sharedEnd = numbers(kEating, {10, 7, 5});
  if (isDrink) return build(0.025f, 5, {sharedStart, numbers(kEating, {10, 7, 7, 5, 5, 5, 7, 7, 10, 10}), sharedEnd});
  return build(0.025f, 5, {sharedStart, numbers(kEating, {12, 15, 20, 30, 20, 15, 20, 30, 20, 15, 12}), sharedEnd});
}

FrameList mouthFinishEating() {
  return build(0.025f, 1, {numbers(kEating, {5}), one(kMouthOpen), range(kSmile, 7, 1, 1), one(kMouthRest)});
}

FrameList mouthStartSpeaking() { return build(0.024f, 1, {one(kMouthRest), range(kSmile, 1, 7, 1), one(kMouthOpen)}); }

// The number of times becomes the loop count, so it must not be negative. One round is 21 frames,
// 0.42 s.
FrameList mouthSpeaking(int times) {
  return build(0.02f, unsigned(times),
               {numbers(kSpeaking, {5, 7, 10, 12, 15, 20, 30, 40, 50}), repeat(fileOf(kSpeaking, 60), 3),
                numbers(kSpeaking, {50, 40, 30, 20, 15, 12, 10, 7, 5})});
}

FrameList mouthFinishSpeaking() { return build(0.024f, 1, {one(kMouthOpen), range(kSmile, 7, 1, 1), one(kMouthRest)}); }

FrameList mouthPunchPain(int punchCounter) {
  Files wince = numbers(kSmile, {1, 3, 5, 7});
  Files hurtRising = numbers(kHurt, {20, 40, 60, 80});
  Files hurtEasing = range(kHurt, 90, 50, 10);
  Files hurtFading = range(kHurt, 30, 10, 10);
  // Either ending comes to nine frames once the rest mouth is added to the shorter one, so the
  // list is 57 frames, 1.14 s, for every counter.
  Files ending = punchCounter == 2 ? numbers(kHurt, {10, 20, 30, 40, 30, 20, 10, 10, 20})
                                   : Files(numbers(kSmile, {7, 6, 5, 4, 3, 3, 2, 1}));
  if (punchCounter != 2) ending.push_back(kMouthRest);
  return build(0.02f, 1,
               {one(kMouthRest), wince, hurtRising, repeat(fileOf(kHurt, 100), 25), hurtEasing,
                repeat(fileOf(kHurt, 40), 6), hurtFading, ending});
}

FrameList mouthCaressing() {
  return build(0.03f, 1,
               {one(kMouthRest), range(kCaressing, 1, 10, 1), range(kCaressing, 10, 7, 1), range(kCaressing, 8, 10, 1),
                range(kCaressing, 10, 1, 1), one(kMouthRest)});
}

// ---- all of them ----

Files allFaceFiles() {
  // The arguments cover every branch that changes the files; the speaking count only changes the
  // loops, so 1 is enough. A new list or branch has to be added here too, or its pictures are not
  // preloaded.
  const std::vector<FrameList> lists = {
      lidWink(),         lidStartCrying(),    lidLaughClose(),      lidLaughSquint(),    lidLaughOpen(),
      lidPunchLeft(),    lidPunchRight(),     mouthSmile(),         mouthStartCrying(),  mouthCrying(1),
      mouthCrying(2),    mouthCrying(3),      mouthCrying(4),       mouthFinishCrying(), mouthStartLaugh(),
      mouthLaugh(),      mouthFinishLaugh(),  mouthOpenEating(),    mouthCloseEating(),  mouthEating(false),
      mouthEating(true), mouthFinishEating(), mouthStartSpeaking(), mouthSpeaking(1),    mouthFinishSpeaking(),
      mouthPunchPain(1), mouthPunchPain(2),   mouthPunchPain(3),    mouthCaressing()};
  Files all;
  for (const FrameList& list : lists)
    for (const std::string& file : list.files)
      if (std::find(all.begin(), all.end(), file) == all.end()) all.push_back(file);
  return all;
}

}  // namespace frames
