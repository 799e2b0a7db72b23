// The browser's stand-in for the phone's host activity: the desktop's methods, with the two a
// page does its own way.
#pragma once

namespace eng {
class HostRegistry;
}

namespace web {

// Adds the desktop's host methods to `host`, with "openShare" offering the picture as a
// download, "isNetworkAvailable" asking the browser and "progressFolder" the data folder.
void registerWebHost(eng::HostRegistry& host);

// Makes "isNetworkAvailable" ask the browser, in place of the desktop's look at the machine's
// network interfaces, which a page cannot see (it would always answer no).
void registerBrowserNetwork(eng::HostRegistry& host);

}  // namespace web
