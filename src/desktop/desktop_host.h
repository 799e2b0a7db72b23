// The desktop's stand-in for the phone's host activity: the methods the game calls through the
// host bridge, registered by name and signature.
#pragma once

namespace eng {
class HostRegistry;
}

namespace desktop {

// Adds "showAd", "showLocalNotification", "openShare", "isNetworkAvailable" and
// "toggleFullscreen" to `host`.
void registerDesktopHost(eng::HostRegistry& host);

// True when the machine has a network interface that is up and is not the loopback.
bool networkInterfaceUp();

}  // namespace desktop
