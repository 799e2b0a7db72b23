// The maker's logo splash: two logos fade in and out, the sound flags are loaded from the
// settings store, and after 4 s the room opens.
#pragma once
#include "engine/layer.h"

namespace eng { class Scene; }

class Startup : public eng::Layer {
 public:
  static constexpr float kRoomDelay = 4.0f;  // seconds until the fade into the room starts
  static constexpr float kFade = 1.0f;       // the fade through black into the room
  // A new scene holding a splash layer.
  static eng::Scene* createScene();
  static Startup* create();
  bool init() override;

 private:
  void showLogos();
  void loadSoundFlags();
  void openRoom(float dt);
};
