// The card of every key and what it does, laid over whatever scene runs, in the room's look;
// while a gamepad is in use (engine/control_device.h), of its buttons instead, named as that pad
// labels them. A tap, Esc or F1 (B or Back) closes it; while it shows, the scene below hears
// neither touches nor Esc.
// A scene builds its card once, at the first F1, and keeps it hidden between showings; it is
// shrunk to fit a wide or small frame.
#pragma once
#include <string>
#include <vector>

#include "engine/layer.h"

// One line of the card: the keys and what they do.
struct KeyHelpLine {
  const char* keys;
  const char* action;
};
// Every key of the desktop game, in the card's order.
const std::vector<KeyHelpLine>& keyHelpLines();
// One line of the card while a gamepad is in use: its buttons by SDL's names, a space between
// two ("a x"; "dpad" for the d-pad and the left stick), and what they do.
struct PadHelpLine {
  const char* buttons;
  const char* action;
};
const std::vector<PadHelpLine>& padHelpLines();
// A line's buttons as the pad in use labels them, translated ("A, X"; "Cross, Square").
std::string padHelpButtons(const PadHelpLine& line);

class KeyHelpCard : public eng::Layer {
 public:
  static constexpr int kZOrder = 10000;  // above every layer of a scene
  static constexpr int kTag = 10000;
  // Shows the card over the running scene (nothing when it shows already or a scene is fading).
  // Over a paused game the card shows at once, as nothing of the paused scene moves.
  static void showOverRunningScene();
  // The F1 key: shows the card, or closes it when it shows.
  static void toggleOverRunningScene();
  // The card showing over the running scene, or null.
  static KeyHelpCard* shown();
  // How many cards have been built in this process (each costs every text's lettering).
  static long builds();

  bool init() override;
  void onBackKey() override { close(); }
  bool holdsBackKey() const override { return isVisible(); }
  // Takes the card away at once; the scene keeps it for the next showing.
  void close();
  // The card's picture, which every text lies on.
  eng::Node* picture() const { return picture_; }

 private:
  void show();
  void addTexts();
  void listenForTheClosingTap();
  eng::Node* picture_ = nullptr;
  std::vector<eng::Node*> texts_;  // for the controls in use when they were made:
  unsigned textsFor_ = 0;          // eng::controlDeviceChanges() then
};
