// The browser's stand-in for the phone's host activity: the methods the game calls through the
// host bridge, by the names and signatures the desktop registers.
#pragma once

namespace eng {
class HostRegistry;
}

namespace web {

// Adds "showAd", "showLocalNotification", "openShare" (the picture offered as a download),
// "isNetworkAvailable" and "toggleFullscreen" to `host`.
void registerWebHost(eng::HostRegistry& host);

}  // namespace web
