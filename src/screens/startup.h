// The maker's logo splash: two logos fade in and out, the sound flags are loaded from the
// settings store, and after 4 s the room opens.
#pragma once
#include "app/scene_layer.h"

class Startup : public SceneLayer<Startup> {
 public:
  static constexpr float kRoomDelay = 4.0f;  // seconds until the fade into the room starts
  static constexpr float kFade = 1.0f;       // the fade through black into the room
  bool init() override;

 private:
  void showLogos();
  void loadSoundFlags();
  void openRoom(float dt);
};
