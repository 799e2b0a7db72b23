// Temporary folders for the tests of both programs: made under the system's temporary folder
// ($TMPDIR, else /tmp), and checked, so a test that cannot have its folder fails saying why
// instead of writing somewhere else.
#pragma once
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace florbintest {

// Makes a fresh folder named "<prefix>-XXXXXX" and returns its path; the caller removes it.
// Throws (which fails the test asking for it) when the folder cannot be made.
inline std::string makeTempFolder(const std::string& prefix) {
  std::error_code ec;
  const std::filesystem::path under = std::filesystem::temp_directory_path(ec);
  if (ec) throw std::runtime_error("no temporary folder to make \"" + prefix + "-XXXXXX\" in: " + ec.message());
  std::string pattern = (under / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("cannot make the temporary folder \"" + pattern + "\": " + std::strerror(errno));
  return pattern;
}

// A fresh temporary folder, removed with everything in it when the object goes.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "florbin-test") : path_(makeTempFolder(prefix)) {}
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace florbintest
