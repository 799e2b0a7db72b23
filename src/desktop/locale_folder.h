// Where the game's translations are for a resource folder: locale/ beside it, as the build tree
// lays them out (build/resources, build/locale) and as they are installed (share/florbin,
// share/locale/<language>/LC_MESSAGES/florbin.mo).
#pragma once
#include <string>

namespace desktop {

std::string localeFolderFor(const std::string& resourceRoot);

}  // namespace desktop
