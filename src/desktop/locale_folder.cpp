/*
 * Drops trailing slashes, then goes up one level: "a/b/" gives "a/b/../locale".
 */
#include "desktop/locale_folder.h"

namespace desktop {

std::string localeFolderFor(const std::string& resourceRoot) {
  std::string root = resourceRoot;
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root + "/../locale";
}

}  // namespace desktop
