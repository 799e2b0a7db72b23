// The bathroom and the pet's dirt: the bathtub halves around Tibos and the shower head, the
// dirt spots on the face, the water while the head is held, the happy dance while being washed,
// and the end of a bath.
#pragma once
#include "engine/geometry.h"
#include "face/pet_builder.h"
#include "home/pet_idle.h"
#include "home/room_panels.h"
#include "home/room_stage.h"

namespace eng {
class Sprite;
struct Touch;
}  // namespace eng

class RoomBath {
 public:
  // What the bath asks of the room.
  class Room {
   public:
    virtual void closeOthersFor(RoomPanel panel) = 0;
    virtual void petToRest() = 0;  // the face's parts at rest, the winks and smiles again

   protected:
    ~Room() = default;
  };

  RoomBath(Room& room, PetIdle& idle, const PetFace& pet) : room_(room), idle_(idle), pet_(pet) {}
  // Twenty hidden dirt spots on the face, tags -1 to -20.
  void addDirtSpots();
  // The bathtub halves and the shower head, all invisible; the sofa fades out while they show.
  void build(const RoomStage& stage, eng::Sprite* sofa);

  void show();         // the sofa fades out, the bathtub and the shower head fade in
  void hide();         // the other way round
  void toggle();       // the shower button
  bool shown() const;  // the bathroom shows in full (the shower head all but opaque)

  // A finger down on the shower head while the bathroom shows turns the water on; true if so.
  bool grabShower(eng::Touch* touch);
  // The held head follows the finger and washes the spots in the washing zone.
  void wash(eng::Touch* touch);
  // The finger lets the head go: the water stops; a clean pet has had a bath.
  void letGo();
  void finishBathing();  // ends the water and sends the head home
  void dance();          // a happy wiggle while washed, eight at most per bath

  void getDirty();  // the spots fade in; the pet will ask for a shower
  bool dirtyAndUnasked() const { return isDirty && !dirtyAsked; }
  void askedAboutDirt() { dirtyAsked = true; }
  void forgetDirt() { isDirty = false; }        // back from a game the pet counts as clean
  void forgetShower() { isShowering = false; }  // no shower goes on after a game

  // Seen by tests.
  eng::Sprite* bathtubBack = nullptr;
  eng::Sprite* bathtubFront = nullptr;
  eng::Sprite* shower = nullptr;
  eng::Vec2 showerHome;
  float bathY = 0;
  bool isShowering = false;  // the head is held with the water on
  int bathDanceCount = 0;
  bool isDirty = false, dirtyAsked = false;

 private:
  void bathing();  // the shower music and water

  Room& room_;
  PetIdle& idle_;
  const PetFace& pet_;
  RoomStage stage_;
  eng::Sprite* sofa_ = nullptr;
};
