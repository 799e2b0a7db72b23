#include "desktop/progress_folder.h"

#include <cstdlib>
#include <sstream>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/host.h"

namespace desktop {

namespace {

constexpr size_t kLargestUserDirsFile = 64 * 1024;

// The user-dirs file's documents entry, read as its pictures entry is (the same quoting and
// $HOME rules): its lines naming XDG_DOCUMENTS_DIR are handed to that reader under its own name.
std::string documentsEntry(const ShareEnvironment& env, const std::string& home) {
  const bool absoluteConfig = env.configHome && !env.configHome->empty() && env.configHome->front() == '/';
  const std::string config = absoluteConfig ? *env.configHome : home.empty() ? "" : home + "/.config";
  std::string text, why;
  if (config.empty() || !eng::readRegularFile(config + "/user-dirs.dirs", kLargestUserDirsFile, &text, &why)) return "";
  std::istringstream lines(text);
  std::string line, documents;
  const std::string key = "XDG_DOCUMENTS_DIR=";
  while (std::getline(lines, line)) {
    const size_t at = line.find(key);
    if (at == std::string::npos || line.find_first_not_of(" \t") != at) continue;
    documents += line.substr(0, at) + "XDG_PICTURES_DIR=" + line.substr(at + key.size()) + "\n";
  }
  return picturesEntry(documents, home);
}

}  // namespace

std::string documentsFolder(const ShareEnvironment& env, const std::optional<std::string>& documentsDir) {
  if (documentsDir && !documentsDir->empty() && documentsDir->front() == '/') return *documentsDir;
  const std::string home = homeFolder(env);
  const std::string entry = documentsEntry(env, home);
  if (!entry.empty()) return entry;
  return home.empty() ? "" : home + "/Documents";
}

void registerProgressHost(eng::HostRegistry& host) {
  host.add("progressFolder", "()Ljava/lang/String;", [](const std::vector<eng::HostValue>&) -> eng::HostValue {
    eng::Engine* engine = eng::Engine::current();
    const std::string data = engine ? engine->files().dataDir() : "";
    // A headless run (tests, replays) keeps its files in its own data folder, never the player's.
    if (!engine || engine->config().render != eng::RenderMode::Window) return data;
    const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
    const std::string folder = documentsFolder(processShareEnvironment(),
                                               documents ? std::optional<std::string>(documents) : std::nullopt);
    return !folder.empty() && eng::makeDirs(folder) ? folder : data;
  });
}

}  // namespace desktop
