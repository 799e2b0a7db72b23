/*
 * Detects changes by comparing a text listing of the folder with the one kept from the last
 * change.
 */
#include "web/store_watch.h"

#include <filesystem>
#include <system_error>

namespace web {

namespace fs = std::filesystem;

long long fileWrittenAt(const std::string& path) {
  std::error_code error;
  const auto written = fs::last_write_time(path, error);
  return error ? -1 : static_cast<long long>(written.time_since_epoch().count());
}

StoreWatch::StoreWatch(std::string folder, WrittenAt writtenAt)
    : folder_(std::move(folder)), writtenAt_(std::move(writtenAt)) {}

bool StoreWatch::changed() {
  std::string now = signature();
  // last_ starts empty, so a folder with no files is no change on the first call.
  if (now == last_) return false;
  last_ = std::move(now);
  return true;
}

// Each file's name, size and time of its last write.
std::string StoreWatch::signature() const {
  std::string text;
  std::error_code error;
  // A missing folder sets the error at once and reads like an empty one.
  for (fs::recursive_directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string path = it->path().string();
    const auto size = static_cast<unsigned long long>(it->file_size(error));
    // The size reveals a change of length even when the write time stays the same.
    text += path + " " + std::to_string(size) + " " + std::to_string(writtenAt_(path)) + "\n";
  }
  return text;
}

}  // namespace web
