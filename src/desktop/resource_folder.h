// Where the game's art, fonts and sounds are found, and the window icon beside them.
#pragma once
#include <string>
#include <vector>

namespace desktop {

// The folders tried in order when --resources is not given, for a program in the folder
// `programFolder`: the installed game's data folder (share/florbin beside the program's games/
// folder) and, only when that folder is the build tree's own program folder, the build's
// resources folder.
std::vector<std::string> resourceCandidatesFor(const std::string& programFolder);
// The same for the running program.
std::vector<std::string> resourceCandidates();
// The folder the program was built into ("" when not known): where it runs from its build tree.
std::string buildProgramFolder();

// The first candidate that holds the screen-class folder `screenFolder`, or "" when none does.
std::string findResources(const std::string& screenFolder);

// Whether `root` holds the screen-class folder `screenFolder` (such as "480x800").
bool holdsResources(const std::string& root, const std::string& screenFolder);

// The window icon that goes with a resource folder: the hicolor theme's icon beside it
// (<root>/../icons/hicolor/128x128/apps/florbin.png), or "" when it is not there.
std::string windowIconFor(const std::string& root);

}  // namespace desktop
