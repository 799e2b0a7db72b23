/*
 * Words the notice for a kept copy, with its path put through pathForPlayer or cut to what follows
 * the last slash.
 */
#include "desktop/share_message.h"

#include "app/player_path.h"

namespace desktop {

std::string savedText(const std::string& path, const std::string& home) {
  return "Saved to " + pathForPlayer(path, home);
}

std::string savedInDataFolderText(const std::string& path) {
  const size_t slash = path.rfind('/');
  return "Saved to " + (slash == std::string::npos ? path : path.substr(slash + 1)) + " in the data folder";
}

}  // namespace desktop
