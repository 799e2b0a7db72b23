// The About page: an information picture and a pulsing home button back to the room (Esc, the
// back key, does the same). Above the picture the page names the game's version and offers the
// credits: a tap shows the credits card (the makers, the licences, the fonts and their authors)
// in the picture's place, and a tap or Esc puts the picture back. From the keys, Left and Right
// turn between the picture and the credits, and the home button takes the keyboard focus.
#pragma once
#include <string>
#include <vector>

#include "app/scene_layer.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class About : public SceneLayer<About> {
 public:
  static constexpr int kMenuTag = 2;  // the menu holding the home button
  bool init() override;
  void onEnter() override;
  void onBackKey() override;
  void onKey(const std::string& name) override;
  bool playsWithKey(const std::string& name) const override;

  bool creditsShown() const;
  void showCredits(bool shown);

  eng::Sprite* picture = nullptr;
  eng::Label* version = nullptr;      // over the picture, as `florbin --version` prints it
  eng::Label* creditsHint = nullptr;  // under the version
  eng::Node* credits = nullptr;       // the credits card with its texts, hidden at first
  eng::Sprite* creditsCard = nullptr;
  std::vector<eng::Label*> creditTexts;  // the title, every credit line and the closing hint

 private:
  void goHome();
  void addVersionAndHint();
  void addCredits(float homeTop);
  float layCredits(eng::Size card, float textScale);  // the texts' height
};
