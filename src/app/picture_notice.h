// What the player is told when a picture the game shares could not be saved.
#pragma once
#include <string>

// "Could not save the picture: <reason>".
std::string pictureNotSavedText(const std::string& reason);
// Tells the player, in a notice, that the screen capture at `path` (in the data folder) could
// not be written, and why as far as can be seen.
void tellCaptureFailed(const std::string& path);
