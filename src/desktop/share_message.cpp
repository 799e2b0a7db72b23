/*
 * Builds the notices shown after a share as plain strings: savedText shortens the path through
 * pathForPlayer, while savedInDataFolderText keeps only what follows the last slash.
 */
#include "desktop/share_message.h"

namespace desktop {

std::string pathForPlayer(const std::string& path, const std::string& home) {
  // The root as home would turn every path into "~": no shortening then.
  if (home.empty() || home == "/" || path.compare(0, home.size(), home) != 0) return path;
  if (path.size() == home.size()) return "~";
  // The slash test keeps a neighbour out: with home "/home/ann", "/home/anna/x" stays whole
  // instead of becoming "~a/x".
  return path[home.size()] == '/' ? "~" + path.substr(home.size()) : path;
}

std::string savedText(const std::string& path, const std::string& home) {
  return "Saved to " + pathForPlayer(path, home);
}

std::string savedInDataFolderText(const std::string& path) {
  const size_t slash = path.rfind('/');
  return "Saved to " + (slash == std::string::npos ? path : path.substr(slash + 1)) + " in the data folder";
}

std::string notSavedText(const std::string& reason) { return "Could not save the picture: " + reason; }

}  // namespace desktop
