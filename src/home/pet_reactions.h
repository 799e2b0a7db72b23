// What Tibos does when touched: a quick tap on the face is a punch (pain, knock, rolling eyes,
// stars; it says no after the second and cries after the fourth), a touch on an ear tickles it
// into laughing, a stroke on the face is a caress.
#pragma once
#include <sys/time.h>

#include "engine/geometry.h"
#include "face/pet_builder.h"
#include "home/pet_idle.h"
#include "home/room_stage.h"

namespace eng {
struct Touch;
}

class PetReactions {
 public:
  // What the reactions ask of the room.
  class Room {
   public:
    virtual void petToRest() = 0;

   protected:
    ~Room() = default;
  };

  PetReactions(Room& room, PetIdle& idle, const PetFace& pet) : room_(room), idle_(idle), pet_(pet) {}
  void build(const RoomStage& stage);

  // A finger comes down: the touch starts now and has done nothing yet.
  void fingerDown();
  // Where it came down on the room (a punch knocks the face from there).
  void fingerAt(eng::Vec2 p) { touchStartPos = p; }
  // A move over the pet: an ear laughs; a touch on the face held past a tap's length caresses,
  // once per touch.
  void fingerMoved(eng::Touch* touch);
  // The finger lifts after a tap's length or less: an ear laughs, the face is punched (unless
  // this touch caressed). `mayReact` is false while the pet eats or an item is held.
  void fingerUp(eng::Touch* touch, bool mayReact);

  void punch(eng::Vec2 from);                                            // the punch: pain, knock, rolling eyes, stars
  void laugh();                                                          // tickled ears
  void caress();                                                         // a stroke on the face
  void cry();                                                            // after the fourth punch
  void sayNo();                                                          // after the second punch
  void speak(int times);                                                 // the mouth says something `times` times
  bool running() const { return isPunching || isCrying || isLaughing; }  // a punch, cry or laugh runs
  void calm() { isCrying = isPunching = isLaughing = false; }            // the face is at rest again

  // Seen by tests.
  bool punchedThisTouch = false, caressedThisTouch = false;
  bool isPunching = false, isCrying = false, isLaughing = false;
  int punchCount = 0;
  timeval touchStartTime{};
  eng::Vec2 touchStartPos;

 private:
  void punchFinished();  // the punch mouth animation has ended
  bool onAnEar(eng::Touch* touch) const;

  Room& room_;
  PetIdle& idle_;
  const PetFace& pet_;
  RoomStage stage_;
};
