// The records screen: its tables of numbers and its stickers.
#include "records/records_scene.h"

#include "app/game_manager.h"
#include "app/label_room.h"
#include "app/navigation.h"
#include "app/text_outline.h"
#include "engine/action.h"
#include "engine/focus_order.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/translation.h"
#include "games/result_text_fit.h"
#include "records/record_keeping.h"
#include "records/records_layout.h"
#include "records/records_texts.h"
#include "records/sticker_rules.h"

namespace L = recordslayout;
namespace T = recordtexts;

namespace {

constexpr const char* kTitleFont = "fonts/El_Abogado_Loco.ttf";
constexpr const char* kTextFont = "fonts/Handlee-Regular.ttf";
constexpr const char* kClick = "sounds/touches/menu-selection-2.mp3";
constexpr eng::Color4B kYellow{255, 210, 2, 255};
constexpr float kEdgeMargin = 0.02f;  // of the screen's width, kept clear of a text at its edges

// The cap comes before the cast because turning a double beyond the int range into an int is
// undefined. A total of 3,000,000,000 is therefore shown as 2147483647, and 12.9 as 12.
std::string number(double value) { return GameManager::formatIntNumber(int(std::min(value, 2147483647.0))); }

// Best and total arrive as finished strings because games write them differently (a dollar sign, a
// level, a dash). The played count is formatted the same way for each game, so it is read through
// the reference, which must not outlive the scene's record.
struct GameLine {
  const char* title;
  const GameRecord& record;
  std::string best, total;
};

}  // namespace

// The order matters: addLabel multiplies by scale, the tables read record, and addStickers puts
// its items into menu, so all three are set before the add... calls.
bool Records::init() {
  if (!SceneLayer::init()) return false;
  // A 480 wide screen gives 1.5, so a text of size 12.5 is made at 18.75.
  scale = screenSize.width / 320;
  record = records::currentRecord();
  auto* background = eng::Sprite::create("bg/bg_common.jpg");
  background->setPosition(screenCenter);
  addChild(background, 0);
  menu = eng::Menu::create();
  menu->setPosition(0, 0);
  menu->setFocusScope("records");
  addChild(menu, kMenuTag, kMenuTag);
  addLabel(T::kTitle, kTitleFont, L::kTitleSize, 0.5f, L::kTitleY, 0.5f, true);
  addGames();
  addTibos();
  addStickers();
  addActions();
  return true;
}

// While the import question is open, back only closes it; a second press leaves the screen.
void Records::onBackKey() {
  if (getChildByTag(kCardTag)) closeCard();
  else goToScene("home");
}

eng::Label* Records::addLabel(const std::string& text, const char* font, float size, float x, float y, float anchorX,
                              bool yellow) {
  auto* label = eng::Label::createWithTTF(text, font, size * scale);
  fitLabelInSpan(label, anchorX, x, screenSize.width, kEdgeMargin * screenSize.width);  // a long translation
  label->setAnchorPoint({anchorX, 0.5f});
  label->setPosition(x * screenSize.width, y * screenSize.height);
  if (yellow) label->setTextColor(kYellow);
  outlineText(label, scale);
  addChild(label, 2);
  return label;
}

void Records::addGames() {
  const PlayRecord& r = record;
  addLabel(T::kGamesHeading, kTitleFont, L::kHeadingSize, L::kNameX, L::kGamesHeadingY, 0, true);
  const std::string columns[3] = {T::kBestColumn, T::kPlayedColumn, T::kTotalColumn};
  // The column centres are 0.19 and 0.18 of the width apart, so a text held to 0.18 cannot run
  // into its neighbour.
  for (int c = 0; c < 3; ++c)
    fitLabelWidth(addLabel(columns[c], kTextFont, L::kTextSize, L::kColumnX[c], L::kGamesHeadingY, 0.5f, true),
                  L::kColumnWidth * screenSize.width);
  // RescueMe's total is a level and not a sum, so it gets the word in front, and a dash while it
  // is still 0.
  const GameLine lines[4] = {
      {"TouchMe", r.touchMe, "$" + number(r.touchMe.best), "$" + number(r.touchMe.total)},
      {"SpiderDrop", r.spiderDrop, number(r.spiderDrop.best), number(r.spiderDrop.total)},
      {"SwipeMe", r.swipeMe, number(r.swipeMe.best), number(r.swipeMe.total)},
      {"RescueMe", r.rescueMe, number(r.rescueMe.best),
       r.rescueMe.total > 0 ? std::string(T::kHighestLevel) + " " + number(r.rescueMe.total) : "-"},
  };
  for (int g = 0; g < 4; ++g) {
    // Rows go downwards as y falls: the fourth is at 0.81 - 3 * 0.042 = 0.684, still above the
    // Tibos heading at 0.615.
    const float y = L::kGamesFirstRowY - g * L::kGamesRowStep;
    addLabel(lines[g].title, kTextFont, L::kTextSize, L::kNameX, y, 0);
    const std::string cells[3] = {lines[g].best, number(lines[g].record.played), lines[g].total};
    for (int c = 0; c < 3; ++c)
      fitLabelWidth(addLabel(cells[c], kTextFont, L::kTextSize, L::kColumnX[c], y, 0.5f),
                    L::kColumnWidth * screenSize.width);
  }
}

void Records::addTibos() {
  const PlayRecord& r = record;
  addLabel(T::kTibosHeading, kTitleFont, L::kHeadingSize, L::kNameX, L::kTibosHeadingY, 0, true);
  const float y0 = L::kTibosFirstY, dy = L::kTibosStep;
  // A line of the left column ends short of the right one.
  const float leftRoom = (L::kRightColumnX - L::kLeftColumnX - kEdgeMargin) * screenSize.width;
  // addLabel fits a text to the screen only, which would let a long translation run under the
  // right column. The second fit holds it to 0.46 of the width, 147.2 on a 320 wide screen.
  auto left = [&](const std::string& text, float y) {
    fitLabelWidth(addLabel(text, kTextFont, L::kTextSize, L::kLeftColumnX, y, 0), leftRoom);
  };
  left(T::careText(r.careDays), y0);
  addLabel(T::timesText(T::kFed, r.fed, number(r.fed)), kTextFont, L::kTextSize, L::kRightColumnX, y0, 0);
  // The count goes in twice: as an int to choose the plural form, and as the formatted string that
  // is shown.
  left(T::timesText(T::kShowered, r.showers, number(r.showers)), y0 - dy);
  addLabel(T::timesText(T::kTickled, r.tickles, number(r.tickles)), kTextFont, L::kTextSize, L::kRightColumnX, y0 - dy,
           0);
  // The diary's line has its row to itself.
  addLabel(T::diaryText(r.diaryDays, r.longestDiaryRun), kTextFont, L::kTextSize, L::kLeftColumnX, y0 - 2 * dy, 0);
}

void Records::addStickers() {
  // Colour depends on this set of ids alone; the sticker rules are not run again here.
  const std::set<std::string> earned = records::earnedStickers();
  const std::vector<Sticker>& all = stickers();
  addLabel(std::string(T::kStickersHeading) + "   " + T::stickersCount(int(earned.size()), int(all.size())), kTitleFont,
           L::kHeadingSize, L::kNameX, L::kStickersHeadingY, 0, true);
  // On 320x480 the width allows 45.7 and the height 38.4, so a cell is 38.4. Taking the smaller
  // keeps six cells inside the width and the rows from growing too tall.
  const float cell = std::min(L::kCellOfWidth * screenSize.width, L::kCellOfHeight * screenSize.height);
  // Centre of the first column: 2.5 cells left of the middle, so 160 - 96 = 64 on a 320 wide
  // screen, and the sixth lands at 256.
  const float left = screenCenter.x - 0.5f * cell * (L::kStickersPerRow - 1);
  const Sticker* first = nullptr;
  float lastRowY = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    const Sticker& sticker = all[i];
    const bool has = earned.count(sticker.id) > 0;
    // The handler outlives this loop, but its sticker reference stays valid because the table is
    // static. It keeps has as it was when the screen was built.
    auto* item = eng::MenuItemImage::create(stickerPicture(sticker), stickerPicture(sticker),
                                            [this, &sticker, has](eng::Node*) {
                                              playEffect(kClick);
                                              showSticker(sticker, has);
                                            });
    item->setFocusName(eng::focusSlug(sticker.name));  // "records/first-touch"
    item->setScale(L::kStickerInCell * cell / item->getContentSize().width);
    // The division is between whole numbers and gives the row, the remainder below gives the
    // column: i = 7 is row 1, column 1. After the loop lastRowY holds the bottom row, from which
    // the caption is placed.
    lastRowY = (L::kStickersHeadingY * screenSize.height - L::kGridBelowHeading * cell) -
               float(i / L::kStickersPerRow) * cell;
    item->setPosition(left + float(i % L::kStickersPerRow) * cell, lastRowY);
    if (!has) {
      item->setOpacity(L::kGreyOpacity);
      item->setColor({L::kGreyTint, L::kGreyTint, L::kGreyTint});
    }
    menu->addItem(item);
    // Stays null when every sticker is earned; the caption then starts with the table's first one.
    if (!first && !has) first = &sticker;
  }
  // Made after the grid, whose last row sets its height, and before showSticker, which writes into
  // it. The blank is replaced before init ends.
  caption = eng::Label::createWithTTF(" ", kTextFont, L::kCaptionSize * scale);
  caption->setDimensions({L::kCaptionWidth * screenSize.width, 0});
  caption->setAlignment(eng::TextHAlign::Center, eng::TextVAlign::Center);
  caption->setPosition(screenCenter.x, lastRowY - L::kCaptionBelowGrid * cell);
  outlineText(caption, scale);
  addChild(caption, 2);
  // The rule of the first sticker still to earn shows at once; a tap shows another's.
  if (first) showSticker(*first, false);
  else showSticker(all.front(), true);
}

// Name and rule are translated separately, as each is its own catalogue entry, then joined: "First
// Touch: Play a game of TouchMe".
void Records::showSticker(const Sticker& sticker, bool earned) {
  caption->setString(eng::tr(sticker.name) + ": " + eng::tr(sticker.rule));
  caption->setTextColor(earned ? kYellow : eng::Color4B{200, 200, 200, 255});
}
