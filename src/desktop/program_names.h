// The game's names on the desktop, given to the runtime by the program that hosts it: the name
// that starts every log line, the data folder under the user's data folder, the window title;
// and the folder in the user's pictures folder that keeps the pictures the game shares.
#pragma once

namespace desktop {

inline constexpr const char* kProgramName = "florbin";
inline constexpr const char* kDataFolderName = "florbin";
inline constexpr const char* kWindowTitle = "Florbin";
inline constexpr const char* kPicturesFolderName = "Florbin";

}  // namespace desktop
