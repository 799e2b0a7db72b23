// Moving progress between the settings store and a progress file: reading every value of the
// store, writing the file, reading a file back (checked whole before anything is touched) and
// putting its values in the store's place, after keeping the store as it was under a dated name
// in its folder. Files are opened as the game opens its own: regular files only, no link at the
// file's name followed, a size limit; SQL only with bound values.
#pragma once
#include <string>
#include <vector>

#include "records/progress_format.h"

namespace progress {

// How a move ended: done, refused (the file or the request is not one to act on; nothing was
// changed), or failed (a folder or disk would not do it; nothing was changed).
struct Outcome {
  enum Kind { Done, Refused, Failed } kind = Done;
  std::string message;  // for Refused and Failed: why, as a sentence part for the player
  std::string keptAs;   // import: the name (no folder) the store before it is kept under, "" when it was empty
  bool ok() const { return kind == Done; }
};

// Every value of the store at `storePath` that play could have left, by key; a missing store
// has none. Values play could not have left are named in *leftOut (when given).
Outcome readStore(const std::string& storePath, std::vector<ProgressEntry>* out,
                  std::vector<std::string>* leftOut = nullptr);

// Writes the store's values to `file` (`exportedAt` is the moment written into it). With
// `fresh`, the file must not exist yet; else a regular file of that name is replaced.
Outcome exportProgress(const std::string& storePath, const std::string& file, const std::string& exportedAt,
                       bool fresh);

// Reads and checks a progress file, touching nothing.
Outcome readProgressFile(const std::string& file, ProgressFile* out);

// Puts the file's values in place of the store's progress, all in one transaction (the desktop's
// own keys, the window's place, stay); the store as it was is first copied to
// "<store>.before-import-<day>-<n>" (`day` as "YYYY-MM-DD").
Outcome importProgress(const std::string& storePath, const ProgressFile& file, const std::string& day);

}  // namespace progress
