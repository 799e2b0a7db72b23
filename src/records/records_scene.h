// The records screen: each game's best, games played and total, what Tibos has been given and
// how long it has been in the player's care, the diary's days, the stickers (earned ones in
// colour, the others greyed with their rules), and two actions that move the progress: Export
// writes it into the player's documents folder, Import reads the newest file written there back,
// asking first when it would replace progress. Its home button and Esc lead back to the room.
#pragma once
#include <string>
#include <vector>

#include "app/scene_layer.h"
#include "records/play_record.h"
#include "records/progress_format.h"

namespace eng {
class Label;
class Menu;
class Node;
}  // namespace eng
struct Sticker;

class Records : public SceneLayer<Records> {
 public:
  static constexpr int kMenuTag = 5;   // the home, export and import buttons and the stickers
  static constexpr int kCardTag = 20;  // the question before an import replaces progress
  bool init() override;
  void onBackKey() override;

 private:
  eng::Label* addLabel(const std::string& text, const char* font, float size, float x, float y, float anchorX,
                       bool yellow = false);
  void addGames();
  void addTibos();
  void addStickers();
  void addActions();
  void showSticker(const Sticker& sticker, bool earned);
  void exportProgress();
  void importProgress();
  void askBeforeImport(const std::string& told);
  void closeCard();
  void putInPlace(const std::string& told);

  float scale = 1;
  PlayRecord record;  // as the store held it when the screen was built
  eng::Menu* menu = nullptr;
  eng::Label* caption = nullptr;
  ProgressFile pending;  // the file an import read, while the question is asked
};
