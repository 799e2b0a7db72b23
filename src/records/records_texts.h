// Every English text of the records screen, its stickers' notices and the moving of progress, in
// one place for a catalogue to take over. The stickers' own names and rules are their rows of
// the sticker table (sticker_rules.cpp).
#pragma once
#include <string>

namespace recordtexts {

inline constexpr const char* kTitle = "Records";
inline constexpr const char* kGamesHeading = "Games";
inline constexpr const char* kBestColumn = "Best";
inline constexpr const char* kPlayedColumn = "Played";
inline constexpr const char* kTotalColumn = "Total";
inline constexpr const char* kHighestLevel = "level";  // RescueMe's total is its highest level
inline constexpr const char* kTibosHeading = "Tibos";
inline constexpr const char* kStickersHeading = "Stickers";
inline constexpr const char* kExport = "Export";
inline constexpr const char* kImport = "Import";
inline constexpr const char* kReplaceQuestion = "Replace your progress?";
inline constexpr const char* kNow = "Now";
inline constexpr const char* kInFile = "In the file";
inline constexpr const char* kDataFolder = "the data folder";

// "Sticker: First Touch", the notice of a sticker just earned.
std::string stickerEarned(const std::string& name);
// The care line: "In your care for 12 days", "In your care since today", "Not met yet".
std::string careText(int careDays);
inline constexpr const char* kFed = "Fed";
inline constexpr const char* kShowered = "Showered";
inline constexpr const char* kTickled = "Tickled";
// "Fed 1.234 times", "Showered once", "Tickled 3 times" (`shown` is the number as the game writes it).
std::string timesText(const char* verb, int times, const std::string& shown);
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
