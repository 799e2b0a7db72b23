#include "web/web_host.h"

#include <ctime>
#include <string>
#include <variant>
#include <vector>

#include "desktop/desktop_host.h"
#include "desktop/share_copy.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/host.h"
#include "web/page.h"

namespace web {

namespace {

using eng::HostValue;
using Args = std::vector<HostValue>;

// The day on the game's clock, as the download's name carries it.
std::string todayText() {
  eng::Engine* engine = eng::Engine::current();
  if (!engine) return "today";
  const std::tm day = engine->clock().localTime();
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &day);
  return text;
}

// Sharing in a browser offers the picture as a download, named as the desktop names its copies.
HostValue openShare(const Args& args) {
  if (args.empty() || !std::holds_alternative<std::string>(args[0])) return {};
  const std::string& picture = std::get<std::string>(args[0]);
  offerDownload(picture, desktop::copyName(picture, todayText(), 1));
  return {};
}

HostValue isNetworkAvailable(const Args&) { return online(); }

// The records' progress files stay in the data folder, which the page keeps in IndexedDB.
HostValue progressFolder(const Args&) {
  eng::Engine* engine = eng::Engine::current();
  return engine ? engine->files().dataDir() : std::string();
}

}  // namespace

void registerBrowserNetwork(eng::HostRegistry& host) { host.add("isNetworkAvailable", "()Z", isNetworkAvailable); }

void registerWebHost(eng::HostRegistry& host) {
  desktop::registerDesktopHost(host);
  host.add("openShare", "(Ljava/lang/String;)V", openShare);
  registerBrowserNetwork(host);
  host.add("progressFolder", "()Ljava/lang/String;", progressFolder);
}

}  // namespace web
