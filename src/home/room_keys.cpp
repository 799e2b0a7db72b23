// The keys' finger: each move presses, moves and lifts it through the room's own touch handling,
// a frame at a time where the finger would take time.
#include "home/room_keys.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/sprite.h"

namespace {
constexpr const char* kFrames = "room keys";
constexpr float kStrokeStart = 0.1f;  // seconds before a stroke moves: past a tap's length
constexpr float kStrokeTime = 0.35f;  // seconds a stroke moves across the face
constexpr float kItemStep = 0.25f;    // the most an item moves in a frame, in its own size
constexpr float kSweepSpeed = 4.0f;   // radians a second of the shower head's sweep

struct KeyMove {
  const char* key;  // SDL's name
  void (RoomKeys::*move)();
};
constexpr KeyMove kKeyMoves[] = {
    {"N", &RoomKeys::nextItem}, {"G", &RoomKeys::give},   {"H", &RoomKeys::shower},
    {"O", &RoomKeys::poke},     {"T", &RoomKeys::tickle}, {"R", &RoomKeys::stroke},
};
}  // namespace

bool RoomKeys::onKey(const std::string& name) {
  for (const KeyMove& k : kKeyMoves)
    if (name == k.key) {
      (this->*k.move)();
      return true;
    }
  return false;
}

bool RoomKeys::press(eng::Vec2 p) {
  touch_ = {};
  touch_.location = touch_.previousLocation = touch_.startLocation = p;
  down_ = room_.fingerPressed(&touch_);
  return down_;
}

void RoomKeys::moveTo(eng::Vec2 p) {
  touch_.previousLocation = touch_.location;
  touch_.location = p;
  room_.fingerMovedTo(&touch_);
}

void RoomKeys::lift() {
  down_ = holdingItem_ = false;
  room_.fingerLifted(&touch_);
}

void RoomKeys::putBack() {
  // Lifted a little off its row first, as a finger would, so that it goes back to its size.
  moveTo({touch_.location.x, touch_.location.y + 0.1f * itemSize_});
  lift();
}

void RoomKeys::everyFrame(std::function<bool(float)> step) {
  step_ = std::move(step);
  elapsed_ = 0;
  layer_->schedule(
      [this](float dt) {
        elapsed_ += dt;
        if (!step_(elapsed_)) stopFrames();
      },
      0, kFrames);
}

void RoomKeys::stopFrames() { layer_->unschedule(kFrames); }

eng::Vec2 RoomKeys::onFace(float fx, float fy) const {
  return pet_.face->convertToWorldSpace({fx * pet_.faceSize.width, fy * pet_.faceSize.height});
}

eng::Vec2 RoomKeys::mouthPoint() const { return pet_.face->convertToWorldSpace(pet_.mouth->getPosition()); }

void RoomKeys::nextItem() {
  if (down_ && !holdingItem_) return;  // another move of the keys is under way
  const std::vector<eng::Rect> items = room_.trayItemBoxes();
  if (items.empty()) return;
  if (holdingItem_) putBack();
  item_ = (item_ + 1) % int(items.size());
  const eng::Rect box = items[size_t(item_)];
  itemSize_ = std::min(box.size.width, box.size.height);
  holdingItem_ = press({box.midX(), box.midY()});
}

void RoomKeys::give() {
  if (!holdingItem_) nextItem();
  if (!holdingItem_) return;
  const eng::Vec2 from = touch_.location, to = mouthPoint();
  const float distance = std::hypot(to.x - from.x, to.y - from.y);
  const int steps = std::max(1, int(std::ceil(distance / (kItemStep * itemSize_))));
  holdingItem_ = false;  // on its way: N waits for the end
  item_ = -1;            // the next pick starts again from the first item left
  auto step = std::make_shared<int>(0);
  everyFrame([this, from, to, steps, step](float) {
    const float t = float(++*step) / float(steps);
    moveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    if (*step < steps) return true;
    lift();
    return false;
  });
}

void RoomKeys::letGo() {
  if (!down_) return;  // the player's finger, if any, holds it
  stopFrames();        // an item on its way to the mouth stops there
  item_ = -1;          // the next pick starts again from the first item of a tray that shows
  lift();
}

void RoomKeys::shower() {
  if (down_) {
    if (showerLeft_ > 0) showerLeft_ = kShowerHold;  // held: the water goes on
    return;
  }
  eng::Vec2 head;
  if (!room_.showerHeadAt(&head) || !press(head)) return;
  showerLeft_ = kShowerHold;
  float last = 0;
  everyFrame([this, last](float seconds) mutable {
    showerLeft_ -= seconds - last;
    last = seconds;
    if (showerLeft_ <= 0) {
      showerLeft_ = 0;
      lift();
      return false;
    }
    // The finger sweeps to and fro over the pet's head, where the water washes.
    const eng::Vec2 f = pet_.face->getPosition();
    const eng::Size fs = pet_.faceSize;
    moveTo({f.x + (0.2f + 0.3f * std::sin(kSweepSpeed * seconds)) * fs.width, f.y + 1.1f * fs.height});
    return true;
  });
}

void RoomKeys::poke() {
  if (down_) return;
  if (press(onFace(0.5f, 0.4f))) lift();
}

void RoomKeys::tickle() {
  if (down_) return;
  const eng::Rect ear = pet_.leftEar->getBoundingBox();
  if (press(pet_.face->convertToWorldSpace({ear.midX(), ear.midY()}))) lift();
}

void RoomKeys::stroke() {
  if (down_ || !press(onFace(0.35f, 0.45f))) return;
  everyFrame([this](float seconds) {
    if (seconds < kStrokeStart) return true;
    const float t = std::min(1.0f, (seconds - kStrokeStart) / kStrokeTime);
    moveTo(onFace(0.35f + 0.3f * t, 0.45f));
    if (t < 1) return true;
    lift();
    return false;
  });
}
