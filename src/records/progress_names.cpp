#include "records/progress_names.h"

#include <cstdio>
#include <tuple>

namespace {

constexpr const char* kPattern = "florbin-progress-%4d-%2d-%2d-%d.json%n";

// The day and number a progress file's name carries; false for any other name.
bool nameParts(const std::string& name, std::tuple<int, int, int, int>* parts) {
  int y, m, d, n, used = 0;
  if (std::sscanf(name.c_str(), kPattern, &y, &m, &d, &n, &used) != 4 || used != int(name.size()) || n < 1)
    return false;
  if (name != progressFileName(name.substr(17, 10), n)) return false;  // no signs, spaces or extra digits
  *parts = {y, m, d, n};
  return true;
}

}  // namespace

std::string progressFileName(const std::string& day, int n) {
  return "florbin-progress-" + day + "-" + std::to_string(n) + ".json";
}

std::string newestProgressFile(const std::vector<std::string>& names) {
  std::string newest;
  std::tuple<int, int, int, int> best{-1, -1, -1, -1}, parts;
  for (const std::string& name : names)
    if (nameParts(name, &parts) && parts > best) {
      best = parts;
      newest = name;
    }
  return newest;
}
