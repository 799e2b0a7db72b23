#include "desktop/desktop_host.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdio>
#include <ctime>

#include "app/picture_notice.h"
#include "desktop/desktop_window.h"
#include "desktop/share_copy.h"
#include "desktop/share_message.h"
#include "desktop/share_place.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/escaped_text.h"
#include "engine/files.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/notice_layer.h"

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

// The day on the game's clock (virtual in headless runs), as the copies' names carry it.
std::string todayText(eng::Engine* engine) {
  std::tm day{};
  if (engine) {
    day = engine->clock().localTime();
  } else {
    const time_t now = std::time(nullptr);
    localtime_r(&now, &day);
  }
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &day);
  return text;
}

// Sharing on the desktop keeps a copy of the picture in the user's pictures folder and tells the
// player where it went.
HostValue openShare(const Args& args) {
  eng::Engine* engine = eng::Engine::current();
  const std::string data = engine ? engine->files().dataDir() : "";
  const ShareEnvironment env = processShareEnvironment();
  // A headless run (tests, replays) keeps its copies in its own data folder, never the player's.
  const bool windowed = engine && engine->config().render == eng::RenderMode::Window;
  const std::string folder = windowed ? shareFolder(env, data) : data;
  const SharedCopy copy = keepSharedCopy(textArg(args, 0), data, folder, todayText(engine));
  // The one line the player is told, here where the share completes: on the terminal, and on
  // screen as a notice. A headless run names its copy by the file alone, so that its screenshots
  // and trace do not depend on where its temporary data folder was made.
  const std::string told = copy.path.empty() ? pictureNotSavedText(copy.why) : savedText(copy.path, homeFolder(env));
  // Where the copy went is news for the player, printed whatever the log level; why it did not
  // go is a warning.
  if (copy.path.empty()) eng::logLine(eng::LogLevel::Warn, "%s", told.c_str());
  else std::printf("%s\n", eng::escapeControls(told).c_str()), std::fflush(stdout);
  if (engine) engine->notices().show(windowed || copy.path.empty() ? told : savedInDataFolderText(copy.path));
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
