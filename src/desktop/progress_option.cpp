/*
 * Moves progress between the settings store in the data folder and a progress file, and turns the
 * result into an exit status. An import reads the file first, then the store, asks before
 * replacing, and only then makes the folder and writes, so an unreadable file or a declined
 * question ends it before that. An export goes straight from the store to the file. Both report
 * failures through the same helper on standard error, and success on standard output.
 */
#include "desktop/progress_option.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <iostream>

#include "desktop/options.h"
#include "desktop/program_names.h"
#include "engine/escaped_text.h"
#include "engine/files.h"
#include "records/progress_store.h"
#include "records/record_keeping.h"

namespace desktop {

namespace {

// The moment the move happens: the --clock moment when one is given, else now (local time).
std::string momentText(const Options& o, const char* format) {
  const time_t at = o.clock ? *o.clock : std::time(nullptr);
  std::tm local{};
  localtime_r(&at, &local);
  char text[32];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

// Refused gives 2 and every other failure gives 1, so a data folder that cannot be made, reported
// as Failed, ends with 1.
int statusOf(const progress::Outcome& outcome) {
  return outcome.ok() ? 0 : outcome.kind == progress::Outcome::Refused ? 2 : 1;
}

// Prints only on failure and hands back the status, so a caller can report and return in one
// statement.
int said(const progress::Outcome& outcome, const std::string& doing, const std::string& file) {
  if (!outcome.ok())
    std::fprintf(stderr, "florbin: cannot %s \"%s\": %s\n", doing.c_str(), eng::escapeControls(file).c_str(),
                 eng::escapeControls(outcome.message).c_str());
  return statusOf(outcome);
}

// On a terminal the player is asked before progress that is there is replaced; a script (no
// terminal) goes ahead, the old store being kept all the same.
bool mayReplace(const std::vector<ProgressEntry>& now, const ProgressFile& file) {
  if (now.empty() || !::isatty(STDIN_FILENO)) return true;
  std::printf("The data folder holds progress: %s.\nThe file holds: %s.\nReplace it? [y/N] ",
              records::progressSummary(now).c_str(), records::progressSummary(file.entries).c_str());
  // The question ends without a newline, so it could stay in the buffer while the program already
  // waits for the answer.
  std::fflush(stdout);
  std::string answer;
  std::getline(std::cin, answer);
  // End of input leaves the answer empty, which counts as no, as does "Yes" with a capital.
  return answer == "y" || answer == "Y" || answer == "yes";
}

int importFile(const Options& o, const std::string& data, const std::string& store) {
  ProgressFile file;
  const progress::Outcome read = progress::readProgressFile(o.importProgress, &file);
  if (!read.ok()) return said(read, "import", o.importProgress);
  std::vector<ProgressEntry> now;
  const progress::Outcome current = progress::readStore(store, &now);
  if (!current.ok()) return said(current, "import into", data);
  if (!mayReplace(now, file)) {
    std::printf("Nothing was changed.\n");
    return 1;
  }
  // Made only after the question, so a declined import leaves no new folder behind.
  if (!eng::makeDirs(data)) return said({progress::Outcome::Failed, "it cannot be made", ""}, "import into", data);
  const progress::Outcome done = progress::importProgress(store, file, momentText(o, "%Y-%m-%d"));
  if (!done.ok()) return said(done, "import", o.importProgress);
  std::printf("Progress read from %s (%s)", eng::escapeControls(o.importProgress).c_str(),
              records::progressSummary(file.entries).c_str());
  if (!done.keptAs.empty()) std::printf("; the progress before is kept as %s in the data folder", done.keptAs.c_str());
  std::printf(".\n");
  return 0;
}

}  // namespace

bool asksToMoveProgress(const Options& o) { return !o.exportProgress.empty() || !o.importProgress.empty(); }

int moveProgress(const Options& o) {
  const std::string data = o.dataDir.empty() ? eng::defaultDataDir(kDataFolderName) : o.dataDir;
  const std::string store = data + "/settings.sqlite";
  // With both options given, the import is done and the export is not.
  if (!o.importProgress.empty()) return importFile(o, data, store);
  const progress::Outcome done = progress::exportProgress(store, o.exportProgress, momentText(o, "%Y-%m-%d %H:%M:%S"),
                                                          false);
  if (!done.ok()) return said(done, "export to", o.exportProgress);
  std::printf("Progress saved to %s.\n", eng::escapeControls(o.exportProgress).c_str());
  return 0;
}

}  // namespace desktop
