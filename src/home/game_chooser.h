// The room's game chooser: a full-screen menu over the room with a tile for every mini-game
// (and its "?" rules badge), the settings row and the close button; a game's rules card opens
// over it the first time the game is picked.
#pragma once
#include <string>
#include <vector>

#include "home/home_settings_row.h"
#include "home/room_panels.h"
#include "home/room_stage.h"

namespace eng {
class Menu;
class MenuItemImage;
}  // namespace eng
class RulesCard;

class GameChooser {
 public:
  // What the chooser asks of the room.
  class Room {
   public:
    virtual void closeOthersFor(RoomPanel panel) = 0;

   protected:
    ~Room() = default;
  };

  explicit GameChooser(Room& room) : room_(room) {}
  // The chooser, hidden, with its tiles, badges and settings row.
  void build(const RoomStage& stage);

  void show();                                   // fades in over the room
  void hide();                                   // the close button: an advertisement, then the chooser fades
  bool isOpen() const;                           // shown and taking taps
  bool answerBackKey();                          // Esc: closes the rules card, else the open chooser; false if neither
  void onGameTile(const std::string& scene);     // the game, or its rules card until the card was played
  void onGameIcon(const std::string& scene);     // leaves for a mini-game
  void showRulesCard(const std::string& scene);  // the game's card over the chooser
  void closeRulesCard();                         // back to the chooser
  void playFromRulesCard(const std::string& scene);  // the card counts as seen; the game opens as from its tile
  eng::MenuItemImage* gameIcon(const std::string& scene) const;  // the tile of a game, or null

  // Seen by tests.
  eng::Menu* gameMenu = nullptr;
  eng::MenuItemImage* closeButton = nullptr;
  std::vector<eng::MenuItemImage*> gameIcons;    // one per mini-game, in the game table's order
  std::vector<eng::MenuItemImage*> rulesBadges;  // the "?" of each tile, in the same order
  RulesCard* rulesCard = nullptr;                // the rules card shown, or null
  SettingsRow settingsRow;                       // language, records, sound, music, fullscreen, keys and About

 private:
  void addRulesBadges();  // a "?" at the top right corner of every game's tile

  Room& room_;
  eng::Node* layer_ = nullptr;
};
