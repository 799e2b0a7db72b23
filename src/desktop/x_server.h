// Where the X server that a DISPLAY name means listens, and whether anything answers there, so
// that a server which refuses the game (no authorisation) is told apart from one that is absent.
#pragma once
#include <optional>
#include <string>

namespace desktop {

struct XServerAddress {
  std::string socketPath;  // a local server: its socket (also tried in the abstract namespace)
  std::string host;        // a server over TCP: its host and port
  int port = 0;
};

// The address of ":N", "unix:N", "host:N" (each with an optional ".screen"); nullopt for a
// name that is not of these forms.
std::optional<XServerAddress> xServerAddress(const std::string& display);
// True when a connection to the address is accepted within about a second (a server that then
// refuses the game still accepts it first).
bool xServerAnswers(const XServerAddress& address);

}  // namespace desktop
