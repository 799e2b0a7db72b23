// File lookup: a resource root holding one folder per screen class, and search paths inside it.
// Relative paths such as "faces/tibo_ro_face.png" are found in the first search path that has them.
#pragma once
#include <cstddef>
#include <set>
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
  // Absolute path of an existing resource, or "" when no search path holds it. Only a regular
  // file is a resource: a FIFO, a device or a folder of that name is passed over (said once).
  std::string fullPath(const std::string& relative) const;
  bool readAll(const std::string& relative, std::string* out) const;

  // The user's data folder (settings, captures). The phone's "/sdcard/" maps to "<data>/sdcard/";
  // such a path with a ".." part maps to "" (it would leave the data folder). Others stay as they are.
  void setDataDir(const std::string& dir) { dataDir_ = dir; }
  const std::string& dataDir() const { return dataDir_; }
  std::string mapExternalPath(const std::string& path) const;
  // Makes the folder a file of `path` goes into. Inside the data folder every step must be a
  // folder of its own: a link there (an "sdcard" that points elsewhere) is not followed, and the
  // file is not written (false).
  bool makeFolderFor(const std::string& path) const;

 private:
  bool isResourceFile(const std::string& path) const;
  std::string root_;
  std::vector<std::string> searchPaths_;
  std::string dataDir_;
  mutable std::set<std::string> refused_;  // candidates already said not to be regular files
};

// The most a resource read whole may hold.
constexpr size_t kLargestResourceBytes = size_t(1) << 30;

// What `path` is when it is there but not a regular file ("a FIFO", "a folder", "a character
// device", "a block device", "a socket"); "" for a regular file or nothing at all.
std::string notRegularKind(const std::string& path);
// Reads a whole regular file of at most `most` bytes. A FIFO, a device or a folder is refused
// without waiting on it, and so is a larger file; false with the reason in *why.
bool readRegularFile(const std::string& path, size_t most, std::string* out, std::string* why);

// The user's data folder of a program: $XDG_DATA_HOME/<program>, or ~/.local/share/<program>.
std::string defaultDataDir(const std::string& program);
// Creates a folder and its parents; true when it exists afterwards.
bool makeDirs(const std::string& dir);
// Creates `dir`, which lies below `base`, step by step from `base` down, following no link on
// the way; false when a step is a link or a file, or `dir` is not below `base`.
bool makeDirsInside(const std::string& base, const std::string& dir);

}  // namespace eng
