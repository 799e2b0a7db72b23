// File lookup: a resource root holding one folder per screen class, and search paths inside it.
// Relative paths such as "faces/tibo_ro_face.png" are found in the first search path that has them.
#pragma once
#include <string>
#include <vector>

namespace eng {

class Files {
 public:
  void setResourceRoot(const std::string& root) { root_ = root; }
  const std::string& resourceRoot() const { return root_; }
  // Each entry is a folder name under the resource root (or an absolute folder).
  void setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }
  const std::vector<std::string>& searchPaths() const { return searchPaths_; }
  // Absolute path of an existing resource, or "" when no search path holds it.
  std::string fullPath(const std::string& relative) const;
  bool readAll(const std::string& relative, std::string* out) const;

  // The user's data folder (settings, captures). The phone's "/sdcard/" maps to "<data>/sdcard/";
  // such a path with a ".." part maps to "" (it would leave the data folder). Others stay as they are.
  void setDataDir(const std::string& dir) { dataDir_ = dir; }
  const std::string& dataDir() const { return dataDir_; }
  std::string mapExternalPath(const std::string& path) const;

 private:
  std::string root_;
  std::vector<std::string> searchPaths_;
  std::string dataDir_;
};

// The user's data folder of a program: $XDG_DATA_HOME/<program>, or ~/.local/share/<program>.
std::string defaultDataDir(const std::string& program);
// Creates a folder and its parents; true when it exists afterwards.
bool makeDirs(const std::string& dir);

}  // namespace eng
