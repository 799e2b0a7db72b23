// Tibos's idle life: the wink and smile timers on the room's layer, and the regular check that
// tells the room what there is to say.
#include "home/pet_timers.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/game_manager.h"
#include "app/random_unit.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/settings.h"
#include "face/tibos_controler.h"
#include "home/room_messages.h"

namespace {
// These keys name the timers on the shared layer; arming or stopping one by its key leaves the
// others alone.
constexpr const char* kWink = "wink";
constexpr const char* kSmile = "smile";
constexpr const char* kCheck = "callout check";

// The local time as the number MMDDHHMM (20 December, 15:30 is 12201530).
float dirtClockNow() {
  std::tm local = eng::clock().localTime();
  char digits[16];
  std::strftime(digits, sizeof digits, "%m%d%H%M", &local);
  // The largest value, 12312359, is below 2^24, so a float holds it exactly. A leading zero just
  // drops out: 1 March, 09:05 becomes 3010905.
  return float(std::atoi(digits));
}
}  // namespace

void PetTimers::start(const RoomStage& stage) {
  // Must be set before anything else, since arming and stopping the timers both go through this
  // layer.
  layer_ = stage.layer;
  winkIn(2.0f);
  smileIn(1.75f);
  firstCheck = true;
  layer_->schedule([this](float) { check(); }, 0.025f, kCheck);
}

void PetTimers::stopWinking() { layer_->unschedule(kWink); }

void PetTimers::stopSmiling() { layer_->unschedule(kSmile); }

void PetTimers::winkIn(float seconds) {
  // Remembered so that wink() can tell whether the wink now due was a quick one.
  winkInterval = seconds;
  layer_->unschedule(kWink);
  layer_->schedule([this](float) { wink(); }, seconds, kWink);
}

void PetTimers::smileIn(float seconds) {
  layer_->unschedule(kSmile);
  layer_->schedule([this](float) { smile(); }, seconds, kSmile);
}

void PetTimers::wink() {
  layer_->unschedule(kWink);
  TibosControler::eyeWinking(pet_.leftEyelid, pet_.rightEyelid);
  // With u at 0.2 after an interval of 3 s, the next wink comes in 0.35 s. After that one the
  // interval is no longer above 1, so the next takes 2 to 4 s whatever u is.
  const float u = randomUnit();
  // A quick second wink now and then, never two quick ones in a row.
  winkIn(u <= 0.3f && winkInterval > 1.0f ? 0.35f : 2 + 2 * randomUnit());
}

void PetTimers::smile() {
  layer_->unschedule(kSmile);
  TibosControler::mouthSmile(pet_.mouth);
  smileIn(3 + 3 * randomUnit());
}

void PetTimers::check() {
  // The first check comes after 0.025 s and swaps its own timer for the slower one, then goes on
  // with its work.
  if (firstCheck) {
    firstCheck = false;
    layer_->unschedule(kCheck);
    layer_->schedule([this](float) { check(); }, 1.25f, kCheck);
  }
  // The opening counts once; from the second check on the room behaves as if opened from
  // elsewhere.
  const RoomOpening::From openedFrom = openingAnswered_ ? RoomOpening::From::Elsewhere : opening.from;
  openingAnswered_ = true;
  // This check ends without reading the dirt clock, which waits for the next one. Only a mood of
  // -1 or lower is spoken about.
  if (openedFrom == RoomOpening::From::MoodSetToday) {
    if (opening.mood <= -1) room_.say(roomMessages::kWorried);
    return;
  }
  // Read before the game is dealt with, so that dirt falling due during the game can be asked
  // about in this same check.
  readDirtClock();
  if (openedFrom == RoomOpening::From::AGame) {
    if (room_.dirtyAndUnasked() && !GameManager::haveABath) {
      room_.askedAboutDirt();
      room_.say(roomMessages::kDirty);
    } else {
      room_.forgetDirt();
      if (lrand48() % 2 == 1) room_.say(roomMessages::kThirsty);
      else room_.say(roomMessages::kHungry);
    }
    room_.nothingGoesOnAfterAGame();
    return;
  }
  if (GameManager::haveABath) {
    // Cleared at once so that one bath is remarked on only once.
    GameManager::haveABath = false;
    room_.say(roomMessages::kComfortable);
    return;
  }
  // While another callout shows, the question stays unasked and a later check tries again. Marking
  // it as asked before speaking keeps it from coming back every 1.25 s.
  if (room_.dirtyAndUnasked() && !room_.calloutShows()) {
    room_.askedAboutDirt();
    room_.say(roomMessages::kDirty);
  }
}

void PetTimers::readDirtClock() {
  const float now = dirtClockNow();
  const float last = eng::settings().getFloat(GameManager::kLastStartAtKey, 0);
  // From 12201510 to 12201555 the difference is 45 and the clock strikes. A smaller number than
  // the stored one also strikes, as when the year turns from 12312350 to 1010005. Without a stored
  // time nothing is due.
  const bool becameDirty = last > 0 && (now - last >= 45 || now < last);
  if (becameDirty) {
    // The next period counts from now; without this every check would strike again.
    eng::settings().setFloat(GameManager::kLastStartAtKey, now);
    room_.getDirty();
  } else if (last == 0) {
    // No stored time means a first start: the clock begins here and the pet greets.
    eng::settings().setFloat(GameManager::kLastStartAtKey, now);
    room_.say(roomMessages::kGreeting);
  }
}
