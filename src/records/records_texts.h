// Every text of the records screen, its stickers' notices and the moving of progress, in one
// place, in the language shown (marked for the catalogue, counts in their plural forms). The stickers' own names and
// rules are their rows of the sticker table (sticker_rules.cpp).
#pragma once
#include <string>

#include "engine/translation.h"

namespace recordtexts {

// A text of the screen as written, shown in the language shown wherever it becomes a string.
struct Text {
  const char* english;
  operator std::string() const { return eng::tr(english); }
};

inline constexpr Text kTitle{eng::trNoop("Records")};
inline constexpr Text kGamesHeading{eng::trNoop("Games")};
inline constexpr Text kBestColumn{eng::trNoop("Best")};
inline constexpr Text kPlayedColumn{eng::trNoop("Played")};
inline constexpr Text kTotalColumn{eng::trNoop("Total")};
inline constexpr Text kHighestLevel{eng::trNoop("level")};  // RescueMe's total is its highest level
inline constexpr Text kTibosHeading{eng::trNoop("Tibos")};
inline constexpr Text kStickersHeading{eng::trNoop("Stickers")};
inline constexpr Text kExport{eng::trNoop("Export")};
inline constexpr Text kImport{eng::trNoop("Import")};
inline constexpr Text kReplaceQuestion{eng::trNoop("Replace your progress?")};
inline constexpr Text kNow{eng::trNoop("Now")};
inline constexpr Text kInFile{eng::trNoop("In the file")};
inline constexpr Text kDataFolder{eng::trNoop("the data folder")};

// "Sticker: First Touch", the notice of a sticker just earned.
std::string stickerEarned(const std::string& name);
// The care line: "In your care for 12 days", "In your care since today", "Not met yet".
std::string careText(int careDays);
inline constexpr Text kFed{eng::trNoop("Fed")};
inline constexpr Text kShowered{eng::trNoop("Showered")};
inline constexpr Text kTickled{eng::trNoop("Tickled")};
// "Fed 1.234 times", "Showered once", "Tickled 3 times" (`shown` is the number as the game writes it).
std::string timesText(const std::string& verb, int times, const std::string& shown);
// "Diary: 20 days, longest run 7".
std::string diaryText(int days, int longestRun);
// "3 of 18 earned".
std::string stickersCount(int earned, int all);
// What an import would replace: "12 games, 3 stickers, 20 diary days".
std::string progressSummary(int games, int stickers, int diaryDays);

// The notices of the two actions (`where` is the file as the player is told it).
std::string exportedTo(const std::string& where);
std::string exportFailed(const std::string& why);
// `keptAs` is the name the store before the import is kept under ("" when there was none).
std::string importedFrom(const std::string& where, const std::string& keptAs);
std::string importRefused(const std::string& where, const std::string& why);
// An import whose file was good but that the data folder would not take.
std::string importFailed(const std::string& why);
std::string nothingToImport(const std::string& folder);
// A file named alone, kept in the data folder of a headless run: "x.json in the data folder".
std::string inDataFolder(const std::string& name);

}  // namespace recordtexts
