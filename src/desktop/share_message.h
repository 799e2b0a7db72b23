// What the player is told after a share, in the words a notice shows: where the picture went, as
// they would look for it, or why it did not.
#pragma once
#include <string>

namespace desktop {

// "Saved to ~/Pictures/Florbin/RescueMe-2026-12-25-1.jpg".
std::string savedText(const std::string& path, const std::string& home);

// "Saved to RescueMe-2026-12-25-1.jpg in the data folder": a copy named by its file alone.
std::string savedInDataFolderText(const std::string& path);

}  // namespace desktop
