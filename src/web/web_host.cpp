#include "web/web_host.h"

#include <SDL.h>

#include <string>
#include <variant>
#include <vector>

#include "desktop/desktop_window.h"
#include "desktop/share_copy.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/host.h"
#include "engine/log.h"
#include "web/page.h"

namespace web {

namespace {

using eng::HostValue;
using Args = std::vector<HostValue>;

std::string textArg(const Args& args, size_t i) {
  return i < args.size() && std::holds_alternative<std::string>(args[i]) ? std::get<std::string>(args[i]) : "";
}

// No advertisement network in the page: the request is only noted.
HostValue showAd(const Args&) {
  eng::logLine(eng::LogLevel::Info, "advertisement requested");
  return {};
}

HostValue showLocalNotification(const Args& args) {
  eng::logLine(eng::LogLevel::Info, "local notification \"%s\"", textArg(args, 0).c_str());
  return {};
}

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
  const std::string picture = textArg(args, 0);
  offerDownload(picture, desktop::copyName(picture, todayText(), 1));
  return {};
}

HostValue isNetworkAvailable(const Args&) { return online(); }

HostValue toggleFullscreen(const Args&) {
  if (eng::Engine* engine = eng::Engine::current()) desktop::toggleFullscreen(desktop::gameWindow(*engine));
  return {};
}

}  // namespace

void registerWebHost(eng::HostRegistry& host) {
  host.add("showAd", "()V", showAd);
  host.add("showLocalNotification", "(Ljava/lang/String;II)V", showLocalNotification);
  host.add("openShare", "(Ljava/lang/String;)V", openShare);
  host.add("isNetworkAvailable", "()Z", isNetworkAvailable);
  host.add("toggleFullscreen", "()V", toggleFullscreen);
}

}  // namespace web
