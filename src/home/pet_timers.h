// Tibos's idle life in the room: winking and smiling, and the regular check for something to
// say (the diary's mood, a finished game or bath, the dirt clock). What the check finds it tells
// the room, which asks its other parts.
#pragma once
#include "app/room_opening.h"
#include "face/pet_builder.h"
#include "home/pet_idle.h"
#include "home/room_stage.h"

struct RoomMessage;

class PetTimers : public PetIdle {
 public:
  // What the regular check asks of the room.
  class Room {
   public:
    virtual void say(const RoomMessage& message) = 0;
    virtual bool calloutShows() const = 0;
    virtual void getDirty() = 0;                 // the dirt clock struck: the spots fade in
    virtual bool dirtyAndUnasked() const = 0;    // dirty, and no shower asked for since
    virtual void askedAboutDirt() = 0;           // the shower question is on its way
    virtual void forgetDirt() = 0;               // back from a game the pet counts as clean
    virtual void nothingGoesOnAfterAGame() = 0;  // no shower, no drink settling any more

   protected:
    ~Room() = default;
  };

  PetTimers(Room& room, const PetFace& pet) : room_(room), pet_(pet) {}
  // Starts the wink, smile and check timers on the room's layer.
  void start(const RoomStage& stage);

  void stopWinking() override;
  void stopSmiling() override;
  void winkIn(float seconds) override;
  void smileIn(float seconds) override;

  void wink();           // winks, then re-arms with a quick or a slow interval
  void smile();          // smiles, then re-arms in 3 to 6 s
  void check();          // reacts to the diary, a game, a bath and the dirt clock
  void readDirtClock();  // the wall-clock dirt schedule under "Tibos_LastStartAt"

  // Seen by tests: the interval the wink timer was last armed with, and whether the next check
  // is the first (it comes at once; the others every 1.25 s).
  float winkInterval = 2.0f;
  bool firstCheck = false;
  // What opened the room: the first check answers it, the later ones do not.
  RoomOpening opening;

 private:
  Room& room_;
  const PetFace& pet_;
  eng::Node* layer_ = nullptr;
  bool openingAnswered_ = false;
};
