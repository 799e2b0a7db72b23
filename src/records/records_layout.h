// Where the records screen puts things, as data: heights as fractions of the screen height
// (from the bottom), columns as fractions of its width, sizes in the scene's scale (width / 320).
// The same table lays out 320x480, 480x800 and 800x1280.
#pragma once

namespace recordslayout {

inline constexpr float kTitleY = 0.935f;
inline constexpr float kTitleSize = 30;
inline constexpr float kHeadingSize = 17;
inline constexpr float kTextSize = 12.5f;
inline constexpr float kCaptionSize = 11;

// The games table: its heading line, then one line a game.
inline constexpr float kGamesHeadingY = 0.855f;
inline constexpr float kGamesFirstRowY = 0.81f;
inline constexpr float kGamesRowStep = 0.042f;
inline constexpr float kNameX = 0.06f;                      // left edge of the game's name
inline constexpr float kColumnX[3] = {0.5f, 0.69f, 0.87f};  // centres of Best, Played, Total
inline constexpr float kColumnWidth = 0.18f;                // the widest a number there may be

// Tibos: the heading, then two columns of counts and the diary's line.
inline constexpr float kTibosHeadingY = 0.615f;
inline constexpr float kTibosFirstY = 0.572f;
inline constexpr float kTibosStep = 0.037f;
inline constexpr float kLeftColumnX = 0.06f, kRightColumnX = 0.54f;

// The stickers: the heading with the count, a grid of six a row, the caption of the one chosen.
inline constexpr float kStickersHeadingY = 0.43f;
inline constexpr int kStickersPerRow = 6;
inline constexpr float kGridBelowHeading = 0.9f;  // the first row's centre below the heading's, in cells
inline constexpr float kCellOfWidth = 1.0f / 7, kCellOfHeight = 0.08f;  // a cell is the smaller
inline constexpr float kStickerInCell = 0.9f;
inline constexpr float kCaptionBelowGrid = 0.72f;  // the caption's centre below the last row's, in cells
inline constexpr float kCaptionWidth = 0.92f;

// The actions along the bottom: Export left, Home in the middle, Import right.
inline constexpr float kButtonsY = 0.065f;
inline constexpr float kExportX = 0.2f, kImportX = 0.8f;

// What an unearned sticker looks like: faded and greyed.
inline constexpr unsigned char kGreyOpacity = 70;
inline constexpr unsigned char kGreyTint = 150;

}  // namespace recordslayout
