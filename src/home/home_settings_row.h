// The game chooser's row of small round buttons along its bottom edge, left of its close button:
// the language, the records screen, the sound and music switches (each showing its state), fullscreen, the
// key-help card and the About screen.
#pragma once
#include <array>
#include <vector>

#include "app/sound_choice.h"
#include "engine/geometry.h"

namespace eng {
class Menu;
class MenuItemImage;
}  // namespace eng

// The centres of `count` round buttons of `button` size in a row that ends a gap left of the
// close button (centre `close`, size `closeSize`), on the close button's middle line; where the
// row would reach past `leftEdge`, its gaps narrow so that it ends a small margin inside it.
std::vector<eng::Vec2> settingsRowPlaces(eng::Vec2 close, eng::Size closeSize, eng::Size button, int count,
                                         float leftEdge = -1e9f);

class SettingsRow {
 public:
  // The language and records buttons come first, at the row's left end: the others keep their
  // places.
  enum Button {
    LanguageButton,
    RecordsButton,
    SoundSwitch,
    MusicSwitch,
    FullscreenButton,
    KeysButton,
    AboutButton,
    kButtons
  };
  // Adds the row to the chooser's menu, left of its close button.
  void build(eng::Menu* chooser, const eng::MenuItemImage* closeButton);
  eng::MenuItemImage* button(Button b) const { return buttons_[b]; }
  // The switches show the sound choice as it stands (the M key changes it too).
  void showSoundChoice();

 private:
  void tap(Button b);
  std::array<eng::MenuItemImage*, kButtons> buttons_{};
  SoundChoice shown_;
};
