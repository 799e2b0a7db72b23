// Where the records screen keeps the progress files it writes and reads: the user's documents
// folder on the desktop (the XDG documents folder of user-dirs.dirs, else ~/Documents), the data
// folder in a headless run. The game asks through the host method "progressFolder".
#pragma once
#include <string>

#include "desktop/share_place.h"

namespace eng {
class HostRegistry;
}

namespace desktop {

// The user's documents folder: $XDG_DOCUMENTS_DIR when absolute, else the user-dirs file's
// entry, else ~/Documents; "" when nothing says where.
std::string documentsFolder(const ShareEnvironment& env, const std::optional<std::string>& documentsDir);

// Adds "progressFolder" "()Ljava/lang/String;": the documents folder (made if missing) in a
// window, the data folder in a headless run or when there is no documents folder.
void registerProgressHost(eng::HostRegistry& host);

}  // namespace desktop
