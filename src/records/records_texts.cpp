#include "records/records_texts.h"

namespace recordtexts {

namespace {
std::string count(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }
}  // namespace

std::string stickerEarned(const std::string& name) { return "Sticker: " + name; }

std::string careText(int careDays) {
  if (careDays <= 0) return "Not met yet";
  if (careDays == 1) return "In your care since today";
  return "In your care for " + count(careDays, "day", "days");
}

std::string timesText(const char* verb, int times, const std::string& shown) {
  if (times == 1) return std::string(verb) + " once";
  return std::string(verb) + " " + shown + (times == 1 ? " time" : " times");
}

std::string diaryText(int days, int longestRun) {
  return "Diary: " + count(days, "day", "days") + ", longest run " + std::to_string(longestRun);
}

std::string stickersCount(int earned, int all) {
  return std::to_string(earned) + " of " + std::to_string(all) + " earned";
}

std::string progressSummary(int games, int stickers, int diaryDays) {
  return count(games, "game", "games") + ", " + count(stickers, "sticker", "stickers") + ", " +
         count(diaryDays, "diary day", "diary days");
}

std::string exportedTo(const std::string& where) { return "Progress saved to " + where; }
std::string exportFailed(const std::string& why) { return "Could not save the progress: " + why; }
std::string importedFrom(const std::string& where, const std::string& keptAs) {
  if (keptAs.empty()) return "Progress read from " + where;
  return "Progress read from " + where + "; the old one is kept as " + keptAs;
}
std::string importRefused(const std::string& where, const std::string& why) {
  return "Could not read " + where + ": " + why;
}
std::string importFailed(const std::string& why) { return "Could not put the progress in place: " + why; }
std::string nothingToImport(const std::string& folder) { return "No Florbin progress file in " + folder; }
std::string inDataFolder(const std::string& name) { return name + " in the data folder"; }

}  // namespace recordtexts
