// Where the desktop keeps the copy of a picture the game shares: a "Florbin" folder in the
// user's pictures folder, or the game's data folder itself when there is none to be had.
#pragma once
#include <optional>
#include <string>

namespace desktop {

// The variables the place depends on (an unset one has no value).
struct ShareEnvironment {
  std::optional<std::string> home, configHome, picturesDir;  // HOME, XDG_CONFIG_HOME, XDG_PICTURES_DIR
};
// The process's own.
ShareEnvironment processShareEnvironment();

// $HOME when it is set and absolute (without a trailing slash); else "", which means no home.
std::string homeFolder(const ShareEnvironment& env);

// The XDG_PICTURES_DIR entry of a user-dirs file's text: its quotes removed, backslash escapes
// undone and a leading $HOME replaced by `home`; "" when there is none or it names no absolute
// folder ($HOME with no home, a relative path).
std::string picturesEntry(const std::string& userDirsText, const std::string& home);

// The user's pictures folder: $XDG_PICTURES_DIR when absolute; else the entry of the user-dirs
// file ($XDG_CONFIG_HOME/user-dirs.dirs, or ~/.config/user-dirs.dirs); else ~/Pictures; "" when
// nothing says where (no absolute home and no absolute entry).
std::string picturesFolder(const ShareEnvironment& env);

// The folder copies go into: <pictures folder>/Florbin, made if missing; the data folder itself
// when there is no pictures folder or that folder cannot be made.
std::string shareFolder(const ShareEnvironment& env, const std::string& dataDir);

}  // namespace desktop
