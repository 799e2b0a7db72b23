// A show-case of the pet's face: the face assembled as in the room, playing every eye, mouth and
// face animation and effect one after the other, each named by a caption.
#pragma once
#include <string>
#include <vector>

#include "app/scene_layer.h"
#include "face/pet_builder.h"

namespace eng {
class Label;
class LayerColor;
class Node;
class Scene;
class Sprite;
}  // namespace eng

// The face and its parts are the PetFace members, built as the room builds them.
class FaceDemo : public SceneLayer<FaceDemo>, public PetFace {
 public:
  // One act of the show: its caption and how long it lasts.
  struct Act {
    std::string caption;
    float seconds;
    void (FaceDemo::*play)();
  };
  // The acts in playing order; the show starts again after the last one.
  static const std::vector<Act>& acts();

  bool init() override;

  eng::Label* caption = nullptr;

 private:
  void runShow();
  void restFace();
  void removeEffects(eng::Node* part);
  void pointAt(eng::Vec2 p);

  void showRest();
  void showWink();
  void showSmile();
  void showCrying();
  void showLaugh();
  void showPunch(int counter, bool fromLeft);
  void showPunch0();
  void showPunch1();
  void showPunch2();
  void showPunch3();
  void showCaress();
  void showEating(bool isDrink, const char* item);
  void showEatingFood();
  void showDrinking();
  void showSpeaking(int n);
  void showSpeaking1();
  void showSpeaking2();
  void showSpeaking3();
  void showEyesFollowing();

  float fontScale = 1;
  eng::Vec2 faceHome;
  eng::Sprite* prop = nullptr;        // the food or drink being eaten
  eng::LayerColor* marker = nullptr;  // where the finger is
};
