// Notices when the files of the data folder (the settings store and its journal, the captures)
// change, so that the page writes them through to the browser's persistent storage at once.
#pragma once
#include <functional>
#include <string>

namespace web {

// When a file was last written, in any unit that grows with each write (the page's own clock
// gives milliseconds, where the file system's times the program reads hold whole seconds).
using WrittenAt = std::function<long long(const std::string& path)>;

// The file system's time of a file's last write, as the program reads it.
long long fileWrittenAt(const std::string& path);

class StoreWatch {
 public:
  explicit StoreWatch(std::string folder, WrittenAt writtenAt = fileWrittenAt);
  // True when a file was added, removed or written since the last call; the first call finds
  // every file there (what the game wrote while it started) a change.
  bool changed();

 private:
  std::string signature() const;
  std::string folder_, last_;
  WrittenAt writtenAt_;
};

}  // namespace web
