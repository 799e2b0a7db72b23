// florbin --export-progress FILE and --import-progress FILE: progress moved between the data
// folder's settings store and a progress file, without starting the game. Status 0 when done,
// 2 when the file is refused (damaged, of a newer version, holding values play cannot leave, a
// link, a FIFO, too large), 1 when a folder or disk would not do it; a refused or failed move
// leaves the store exactly as it was.
#pragma once

namespace desktop {

struct Options;

// True when the options ask for a move of progress rather than a run.
bool asksToMoveProgress(const Options& o);
// Does the move the options ask for; the exit status.
int moveProgress(const Options& o);

}  // namespace desktop
