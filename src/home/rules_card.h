// A game's rules card, over the room's game chooser: the game's title with its picture, its move
// playing on a little stage, at most three short lines, the keys that work in it, and the Play
// and close buttons. While it is up it takes every touch; what its buttons do is the room's.
#pragma once
#include <functional>
#include <vector>

#include "engine/layer.h"

namespace eng {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace eng
struct HowToPlay;

class RulesCard : public eng::Layer {
 public:
  using Tap = std::function<void()>;
  static RulesCard* create(const HowToPlay& rules, Tap onPlay, Tap onClose);
  // Installs the card's listener, which swallows every touch.
  void onEnter() override;

  const HowToPlay* rules = nullptr;
  eng::Sprite* panel = nullptr;
  eng::Sprite* title = nullptr;
  eng::Sprite* stage = nullptr;
  std::vector<eng::Label*> lines;
  eng::Label* keysLabel = nullptr;
  eng::Menu* menu = nullptr;
  eng::MenuItemImage* playButton = nullptr;
  eng::MenuItemImage* closeButton = nullptr;

 private:
  bool build(const HowToPlay& card, Tap onPlay, Tap onClose);
  void addTitle(const HowToPlay& card);
  void addTexts(const HowToPlay& card, float fontScale);
  void addButtons(Tap onPlay, Tap onClose);
  eng::Label* addText(const char* text, const char* font, float size, float y, float fontScale);
};
