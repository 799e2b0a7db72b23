#include "desktop/desktop_host.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "desktop/desktop_window.h"
#include "desktop/share_copy.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/host.h"
#include "engine/log.h"

namespace desktop {

namespace {

using eng::HostValue;
using Args = std::vector<HostValue>;

std::string textArg(const Args& args, size_t i) {
  return i < args.size() && std::holds_alternative<std::string>(args[i]) ? std::get<std::string>(args[i]) : "";
}

int intArg(const Args& args, size_t i) {
  return i < args.size() && std::holds_alternative<int>(args[i]) ? std::get<int>(args[i]) : 0;
}

// No advertisement network on the desktop: the request is only noted.
HostValue showAd(const Args&) {
  eng::logLine(eng::LogLevel::Info, "advertisement requested");
  return {};
}

HostValue showLocalNotification(const Args& args) {
  eng::logLine(eng::LogLevel::Info, "local notification \"%s\" (%d, %d)", textArg(args, 0).c_str(), intArg(args, 1),
               intArg(args, 2));
  return {};
}

// Sharing on the desktop keeps a copy of the picture in the user's pictures folder and says where.
HostValue openShare(const Args& args) {
  const std::string picture = textArg(args, 0);
  eng::Engine* engine = eng::Engine::current();
  const std::string data = engine ? engine->files().dataDir() : "";
  std::string why;
  // A headless run (tests, replays) keeps its copies in its own data folder, never the player's.
  const bool windowed = engine && engine->config().render == eng::RenderMode::Window;
  const std::string copy = keepSharedCopy(picture, data, windowed ? picturesFolder(data) : data, &why);
  if (copy.empty()) eng::logLine(eng::LogLevel::Warn, "share of \"%s\" refused: %s", picture.c_str(), why.c_str());
  else eng::logLine(eng::LogLevel::Warn, "shared picture kept at \"%s\"", copy.c_str());
  return {};
}

HostValue isNetworkAvailable(const Args&) { return networkInterfaceUp(); }

// The game's fullscreen button does what F11 does; a headless run has no window to switch.
HostValue toggleFullscreenWindow(const Args&) {
  eng::Engine* engine = eng::Engine::current();
  if (engine && engine->config().render == eng::RenderMode::Window) toggleFullscreen(gameWindow(*engine));
  return {};
}

}  // namespace

bool networkInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
    up = (i->ifa_flags & IFF_UP) && !(i->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return up;
}

void registerDesktopHost(eng::HostRegistry& host) {
  host.add("showAd", "()V", showAd);
  host.add("showLocalNotification", "(Ljava/lang/String;II)V", showLocalNotification);
  host.add("openShare", "(Ljava/lang/String;)V", openShare);
  host.add("isNetworkAvailable", "()Z", isNetworkAvailable);
  host.add("toggleFullscreen", "()V", toggleFullscreenWindow);
}

}  // namespace desktop
