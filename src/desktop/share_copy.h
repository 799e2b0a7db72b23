// What "share" does on the desktop: a copy of the shared picture is kept in the user's pictures
// folder under a name that no earlier copy has.
#pragma once
#include <string>

namespace desktop {

// The user's pictures folder: $XDG_PICTURES_DIR, else the "XDG_PICTURES_DIR" entry of
// $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs), else `dataDir`.
std::string picturesFolder(const std::string& dataDir);

// Copies `picture`, which must be a file inside `dataDir`, into `folder` as <name>.<ext>, or
// <name>-2.<ext>, <name>-3.<ext> ... when taken, never replacing a file. Returns the copy's
// path, or "" (with the reason in *why) when the picture lies elsewhere or cannot be copied.
std::string keepSharedCopy(const std::string& picture, const std::string& dataDir, const std::string& folder,
                           std::string* why);

}  // namespace desktop
