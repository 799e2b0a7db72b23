// What "share" does on the desktop: a copy of the shared picture is kept in a folder under a
// dated, numbered name that no earlier copy has.
#pragma once
#include <string>

namespace desktop {

// Where a copy was kept, or why none was.
struct SharedCopy {
  std::string path;  // "" when no copy was made
  std::string why;   // for the player: what went wrong ("no space left on device")
};

// The name of the n-th copy of `picture` on `date` (YYYY-MM-DD): the game's part of its name (up
// to the first "_"), the date and the number: ".../RescueMe_CaptureScreen.jpg" on 2026-12-25,
// first copy: "RescueMe-2026-12-25-1.jpg".
std::string copyName(const std::string& picture, const std::string& date, int n);

// Copies `picture`, which must be a regular file inside `dataDir`, into `folder` under the first
// copyName that no file has; it never replaces a file.
SharedCopy keepSharedCopy(const std::string& picture, const std::string& dataDir, const std::string& folder,
                          const std::string& date);

}  // namespace desktop
