#include "web/store_watch.h"

#include <filesystem>
#include <system_error>

namespace web {

namespace fs = std::filesystem;

StoreWatch::StoreWatch(std::string folder) : folder_(std::move(folder)) { last_ = signature(); }

bool StoreWatch::changed() {
  std::string now = signature();
  if (now == last_) return false;
  last_ = std::move(now);
  return true;
}

// Each file's name, size and time of its last write.
std::string StoreWatch::signature() const {
  std::string text;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const auto size = static_cast<unsigned long long>(it->file_size(error));
    const auto written = static_cast<long long>(it->last_write_time(error).time_since_epoch().count());
    text += it->path().string() + " " + std::to_string(size) + " " + std::to_string(written) + "\n";
  }
  return text;
}

}  // namespace web
