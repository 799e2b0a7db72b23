/*
 * Lays out and runs a row of round buttons beside the close button of a menu. build() creates the
 * buttons from a picture table, asks settingsRowPlaces() for their centres and adds them to the
 * menu. A tap runs the action of its button, while the two switches take their pictures from the
 * current sound choice, which is also polled by a scheduled callback. The last choice drawn is
 * remembered, so pictures change only when the choice does. Table order and button enum must
 * agree, because one index serves both.
 */
#include "home/home_settings_row.h"

#include <algorithm>

#include "app/game_language.h"
#include "app/host_bridge.h"
#include "app/key_help_card.h"
#include "app/navigation.h"
#include "engine/engine.h"
#include "engine/menu.h"
#include "engine/notice_layer.h"
#include "engine/translation.h"
#include "home/room_stage.h"

namespace {

constexpr const char* kClick = "sounds/touches/menu-selection-2.mp3";
constexpr float kGap = 0.18f;      // between two buttons, in button widths
constexpr float kEdgeGap = 0.05f;  // the least left of the first button, in button widths

// Each button: its name (the tooltip under the pointer), its pictures normal and pressed, and
// for a switch those of its off state.
struct ButtonPictures {
  const char* name;
  const char *normal, *tapped, *offNormal, *offTapped;
};
// Indexed by SettingsRow::Button, so a new button needs its row at the same position here as in
// the enum. Only the two switches have off pictures; showSwitch() must not be used for the others,
// whose off entries are null.
constexpr ButtonPictures kPictures[SettingsRow::kButtons] = {
    {eng::trNoop("Language"), "buttons/settings/btn_language.png", "buttons/settings/btn_language_tap.png", nullptr,
     nullptr},
    {eng::trNoop("Records"), "records/btn_records.png", "records/btn_records_tap.png", nullptr, nullptr},
    {eng::trNoop("Sound on/off"), "buttons/settings/btn_sound_on.png", "buttons/settings/btn_sound_on_tap.png",
     "buttons/settings/btn_sound_off.png", "buttons/settings/btn_sound_off_tap.png"},
    {eng::trNoop("Music on/off"), "buttons/settings/btn_music_on.png", "buttons/settings/btn_music_on_tap.png",
     "buttons/settings/btn_music_off.png", "buttons/settings/btn_music_off_tap.png"},
    {eng::trNoop("Fullscreen"), "buttons/settings/btn_fullscreen.png", "buttons/settings/btn_fullscreen_tap.png",
     nullptr, nullptr},
    {eng::trNoop("Keys"), "buttons/settings/btn_keys.png", "buttons/settings/btn_keys_tap.png", nullptr, nullptr},
    {eng::trNoop("About"), "buttons/settings/btn_about.png", "buttons/settings/btn_about_tap.png", nullptr, nullptr},
};

void click() { roomSound::effect(kClick); }

void showSwitch(eng::MenuItemImage* item, const ButtonPictures& p, bool on) {
  item->setNormalImage(on ? p.normal : p.offNormal);
  item->setSelectedImage(on ? p.tapped : p.offTapped);
}

}  // namespace

// Works from the right: the last centre is fixed by the close button, and the rest step leftwards
// from it. A count of zero gives an empty list.
std::vector<eng::Vec2> settingsRowPlaces(eng::Vec2 close, eng::Size closeSize, eng::Size button, int count,
                                         float leftEdge) {
  std::vector<eng::Vec2> places;
  // With the close button at x 320 and both sizes 40 wide, this is 320 - 20 - 7.2 - 20 = 272.8.
  const float last = close.x - closeSize.width / 2 - kGap * button.width - button.width / 2;
  const float first = leftEdge + (0.5f + kEdgeGap) * button.width;  // the leftmost centre that fits
  // The normal step for a 40 wide button is 47.2. Seven buttons ending at 272.8 would then start
  // at -10.4, left of the limit of 22 for an edge at 0, so the step shrinks to (272.8 - 22) / 6 =
  // 41.8. It never goes below one button width, so buttons do not overlap, even if the row then
  // passes the edge. The count test also keeps the division from being by zero.
  float step = button.width * (1 + kGap);
  if (count > 1 && last - float(count - 1) * step < first)
    step = std::max(button.width, (last - first) / float(count - 1));
  for (int i = 0; i < count; ++i) places.emplace_back(last - float(count - 1 - i) * step, close.y);
  return places;
}

void SettingsRow::build(eng::Menu* chooser, const eng::MenuItemImage* closeButton) {
  for (int b = 0; b < kButtons; ++b) {
    // The callback captures this row, so the row has to live as long as its buttons can be tapped.
    buttons_[b] = eng::MenuItemImage::create(kPictures[b].normal, kPictures[b].tapped,
                                             [this, b](eng::Node*) { tap(Button(b)); });
    buttons_[b]->setButtonName(kPictures[b].name);
  }
  const std::vector<eng::Vec2> places = settingsRowPlaces(closeButton->getPosition(), closeButton->getContentSize(),
                                                          buttons_[0]->getContentSize(), kButtons, 0);
  for (int b = 0; b < kButtons; ++b) {
    buttons_[b]->setPosition(places[b]);
    chooser->addItem(buttons_[b]);
  }
  // The buttons were created with their on pictures, so the remembered choice starts as both on.
  // The call after it then redraws only if something is switched off.
  shown_ = {true, true};
  showSoundChoice();
  // Polling catches changes made elsewhere, such as by a key, without those places having to know
  // this row.
  chooser->schedule([this](float) { showSoundChoice(); }, 0, "settings row");
}

void SettingsRow::showSoundChoice() {
  const SoundChoice now = currentSoundChoice();
  // Keeps the polling cheap: pictures are set again only after a real change.
  if (now == shown_) return;
  showSwitch(buttons_[SoundSwitch], kPictures[SoundSwitch], now.sound);
  showSwitch(buttons_[MusicSwitch], kPictures[MusicSwitch], now.music);
  shown_ = now;
}

void SettingsRow::tap(Button b) {
  // The switches toggle from the choice as it stands now, not from the one last drawn, which may
  // be out of date.
  const SoundChoice now = currentSoundChoice();
  switch (b) {
    case SoundSwitch:
      switchSound(!now.sound);
      click();  // heard only when the sound has just come on
      break;
    case MusicSwitch:
      click();
      switchMusic(!now.music);
      break;
    case FullscreenButton:
      click();
      HostBridge::toggleFullscreen();
      break;
    case KeysButton:
      click();
      KeyHelpCard::showOverRunningScene();
      break;
    case AboutButton:
      click();
      goToScene("about");
      break;
    case LanguageButton:
      click();
      eng::notices().show(gameLanguage::chooseNextLanguage());
      break;
    case RecordsButton:
      click();
      goToScene("records");
      break;
    // The count is not a button; the case only completes the enum.
    case kButtons: break;
  }
  // Shows the new state of a switch at once instead of at the next poll.
  showSoundChoice();
}
