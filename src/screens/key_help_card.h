// The card of every key and what it does, laid over whatever scene runs, in the room's look.
// A tap, Esc or F1 closes it; while it shows, the scene below hears neither touches nor Esc.
#pragma once
#include <vector>

#include "engine/layer.h"

// One line of the card: the keys and what they do.
struct KeyHelpLine {
  const char* keys;
  const char* action;
};
// Every key of the desktop game, in the card's order.
const std::vector<KeyHelpLine>& keyHelpLines();

class KeyHelpCard : public eng::Layer {
 public:
  static constexpr int kZOrder = 10000;  // above every layer of a scene
  static constexpr int kTag = 10000;
  // Shows the card over the running scene (nothing when it shows already or a scene is fading).
  static void showOverRunningScene();
  // The F1 key: shows the card, or closes it when it shows.
  static void toggleOverRunningScene();
  // The card over the running scene, or null.
  static KeyHelpCard* shown();

  bool init() override;
  void onBackKey() override { close(); }
  bool holdsBackKey() const override { return true; }
  // Takes the card away at once.
  void close();

 private:
  void addTexts(eng::Size card, eng::Vec2 cardOrigin, float scale);
  void listenForTheClosingTap();
};
