// Notices when the files of the data folder (the settings store and its journal, the captures)
// change, so that the page writes them through to the browser's persistent storage at once.
#pragma once
#include <string>

namespace web {

class StoreWatch {
 public:
  explicit StoreWatch(std::string folder);
  // True when a file was added, removed or written since the last call (or the start).
  bool changed();

 private:
  std::string signature() const;
  std::string folder_, last_;
};

}  // namespace web
