#include "records/records_texts.h"

#include "app/text_fill.h"

namespace recordtexts {

namespace {

unsigned long countOf(int n) { return n > 0 ? (unsigned long)n : 0; }

// A counted text (already in the plural form the language gives n) with {n} filled in.
std::string withCount(const std::string& text, int n) { return fillIn(text, {{"{n}", std::to_string(n)}}); }

}  // namespace

std::string stickerEarned(const std::string& name) {
  // TRANSLATORS: {name} is the sticker's name.
  return fillIn(eng::tr("Sticker: {name}"), {{"{name}", eng::tr(name)}});
}

std::string careText(int careDays) {
  if (careDays <= 0) return eng::tr("Not met yet");
  if (careDays == 1) return eng::tr("In your care since today");
  return withCount(eng::trn("In your care for {n} day", "In your care for {n} days", countOf(careDays)), careDays);
}

std::string timesText(const std::string& verb, int times, const std::string& shown) {
  // TRANSLATORS: {what} is "Fed", "Showered" or "Tickled".
  if (times == 1) return fillIn(eng::tr("{what} once"), {{"{what}", verb}});
  // TRANSLATORS: {what} is "Fed", "Showered" or "Tickled"; {n} the number of times.
  return fillIn(eng::trn("{what} {n} time", "{what} {n} times", countOf(times)), {{"{what}", verb}, {"{n}", shown}});
}

std::string diaryText(int days, int longestRun) {
  return fillIn(eng::trn("Diary: {n} day, longest run {run}", "Diary: {n} days, longest run {run}", countOf(days)),
                {{"{n}", std::to_string(days)}, {"{run}", std::to_string(longestRun)}});
}

std::string stickersCount(int earned, int all) {
  return fillIn(eng::tr("{earned} of {all} earned"),
                {{"{earned}", std::to_string(earned)}, {"{all}", std::to_string(all)}});
}

std::string progressSummary(int games, int stickers, int diaryDays) {
  return withCount(eng::trn("{n} game", "{n} games", countOf(games)), games) + ", " +
         withCount(eng::trn("{n} sticker", "{n} stickers", countOf(stickers)), stickers) + ", " +
         withCount(eng::trn("{n} diary day", "{n} diary days", countOf(diaryDays)), diaryDays);
}

// In the notices, {where} is a file as the player is told it and {why} what went wrong.
std::string exportedTo(const std::string& where) {
  return fillIn(eng::tr("Progress saved to {where}"), {{"{where}", where}});
}
std::string exportFailed(const std::string& why) {
  return fillIn(eng::tr("Could not save the progress: {why}"), {{"{why}", why}});
}
std::string importedFrom(const std::string& where, const std::string& keptAs) {
  if (keptAs.empty()) return fillIn(eng::tr("Progress read from {where}"), {{"{where}", where}});
  return fillIn(eng::tr("Progress read from {where}; the old one is kept as {kept}"),
                {{"{where}", where}, {"{kept}", keptAs}});
}
std::string importRefused(const std::string& where, const std::string& why) {
  return fillIn(eng::tr("Could not read {where}: {why}"), {{"{where}", where}, {"{why}", why}});
}
std::string importFailed(const std::string& why) {
  return fillIn(eng::tr("Could not put the progress in place: {why}"), {{"{why}", why}});
}
std::string nothingToImport(const std::string& folder) {
  return fillIn(eng::tr("No Florbin progress file in {folder}"), {{"{folder}", folder}});
}
std::string inDataFolder(const std::string& name) {
  return fillIn(eng::tr("{name} in the data folder"), {{"{name}", name}});
}

}  // namespace recordtexts
