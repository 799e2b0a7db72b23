// Why the runtime could not write a file inside the data folder (a screen capture), in words a
// player can act on.
#pragma once
#include <string>

namespace eng {

// Why `file`, which the runtime writes inside the folder `base` following no link on the way,
// could not be written: the first step below `base` that is a link or no folder ("\"sdcard\" in
// the data folder is a link"), `file` itself being a link or a folder, or the system's reason
// when the folder refuses a new file ("no space left on device"). "" when none of these is seen.
std::string writeTrouble(const std::string& base, const std::string& file);

}  // namespace eng
