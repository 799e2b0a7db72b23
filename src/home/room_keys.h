// The room's actions from keys (and from a gamepad's buttons, which call the same moves): a
// finger of the keys' own that does what the player's finger does, so each action is the same
// reaction, with the same sounds and trace, as by the finger. N picks the next food or drink of
// the tray that shows, G gives it (it moves to the mouth as a drag would), H held runs the
// shower over the pet, O pokes, T tickles and R strokes the pet. Nothing is scheduled until a
// key is pressed.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/touch.h"
#include "face/pet_builder.h"
#include "home/room_stage.h"

class RoomKeys {
 public:
  // What the keys' finger asks of the room: the same as the player's finger, and where things are.
  class Room {
   public:
    virtual bool fingerPressed(eng::Touch* touch) = 0;  // the room's touch-began: false when it refuses the finger
    virtual void fingerMovedTo(eng::Touch* touch) = 0;
    virtual void fingerLifted(eng::Touch* touch) = 0;
    // The screen boxes of the items still on the tray that shows (the food tray before the drinks').
    virtual std::vector<eng::Rect> trayItemBoxes() const = 0;
    // The shower head's middle on screen while the bathroom shows; false otherwise.
    virtual bool showerHeadAt(eng::Vec2* where) const = 0;

   protected:
    ~Room() = default;
  };

  RoomKeys(Room& room, const PetFace& pet) : room_(room), pet_(pet) {}
  void build(const RoomStage& stage) { layer_ = stage.layer; }
  // Does what the key of that SDL name does in the room; false for a key that is not the room's.
  bool onKey(const std::string& name);

  // The moves, for keys and gamepad buttons alike.
  void nextItem();  // picks the next item of the tray that shows (the one held goes back)
  void give();      // the held item (else the first) moves to the mouth and is let go there
  void shower();    // one press of the held shower key: the head washes the pet until a moment after the last
  void poke();      // a tap on the middle of the face
  void tickle();    // a tap on an ear
  void stroke();    // a touch on the face held past a tap and moved across it
  // The item held (or on its way) is taken away with its tray: the finger lets go of it there.
  void letGo();

  // The keys' finger is down (a move of the keys is under way or an item is held).
  bool fingerDown() const { return down_; }

  // How long the water keeps running after the last press of the shower key: longer than the
  // wait before a held key repeats, so a held key runs it without a break.
  static constexpr float kShowerHold = 0.75f;

 private:
  bool press(eng::Vec2 p);
  void moveTo(eng::Vec2 p);
  void lift();
  void putBack();  // lets the held item go back to its place on the tray
  // Runs `step` every frame with the seconds since the move began, until it returns false.
  void everyFrame(std::function<bool(float)> step);
  void stopFrames();
  eng::Vec2 onFace(float fx, float fy) const;  // a point of the face, in fractions of its size
  eng::Vec2 mouthPoint() const;

  Room& room_;
  const PetFace& pet_;
  eng::Node* layer_ = nullptr;
  eng::Touch touch_{};
  bool down_ = false;
  bool holdingItem_ = false;  // the finger is down on a tray item picked by N
  int item_ = -1;             // which of the tray's items was picked last
  float itemSize_ = 0;        // the smaller side of that item on the tray
  float showerLeft_ = 0;      // seconds the water still runs without another press
  float elapsed_ = 0;
  std::function<bool(float)> step_;
};
