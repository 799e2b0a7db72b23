/*
 * Turns a display name into an address and tests whether a connection there is accepted.
 * xServerAddress fills either the socket path or the host and port, and xServerAnswers picks the
 * local or the TCP probe by which one is set. Both probes connect through connectWithin and close
 * the socket at once, without sending anything. Failures such as an unknown host, a refusal or a
 * timeout all come back as false.
 */
#include "desktop/x_server.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace desktop {

namespace {

constexpr int kFirstTcpPort = 6000;
constexpr int kWaitMs = 1000;

// A display number: digits only, within the range of X ports.
std::optional<int> displayNumber(const std::string& text) {
  // Four digits at most keep stoi from overflowing and the TCP port no higher than 6000 + 9999 =
  // 15999.
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoi(text);
}

// Connects `fd` to `address`, waiting at most kWaitMs; true when it was accepted.
bool connectWithin(int fd, const sockaddr* address, socklen_t length) {
  // Non-blocking, so connect returns at once with EINPROGRESS and poll can limit the wait.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  if (connect(fd, address, length) == 0) return true;
  if (errno != EINPROGRESS) return false;
  pollfd p{fd, POLLOUT, 0};
  if (poll(&p, 1, kWaitMs) != 1) return false;
  int error = 0;
  socklen_t size = sizeof error;
  // poll also reports a refused connection as ready; SO_ERROR tells whether the connect really
  // succeeded.
  return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool localSocketAnswers(const std::string& path, bool abstract) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const size_t offset = abstract ? 1 : 0;  // an abstract name starts with a zero byte
  if (path.size() + offset >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  // A path counts its closing zero; an abstract name must not, since each counted byte is part of
  // the name. For "/tmp/.X11-unix/X0", 17 characters, both forms come to 18 bytes after the family
  // field.
  const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
  const bool answered = connectWithin(fd, reinterpret_cast<sockaddr*>(&address), length);
  close(fd);
  return answered;
}

bool tcpAnswers(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  bool answered = false;
  // A name may resolve to several addresses; the first that accepts ends the loop.
  for (addrinfo* a = found; a && !answered; a = a->ai_next) {
    const int fd = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
    if (fd < 0) continue;
    answered = connectWithin(fd, a->ai_addr, a->ai_addrlen);
    close(fd);
  }
  freeaddrinfo(found);
  return answered;
}

}  // namespace

std::optional<XServerAddress> xServerAddress(const std::string& display) {
  // The last colon splits the name, so "::1:0" gives host "::1" and display 0.
  const size_t colon = display.rfind(':');
  if (colon == std::string::npos) return std::nullopt;
  const std::string host = display.substr(0, colon);
  const std::string rest = display.substr(colon + 1);
  // Without a dot, find gives npos and substr takes the whole text; with one, "0.1" gives "0" and
  // the screen part is not checked.
  const std::optional<int> number = displayNumber(rest.substr(0, rest.find('.')));
  if (!number || host.find('/') != std::string::npos) return std::nullopt;
  XServerAddress address;
  if (host.empty() || host == "unix") address.socketPath = "/tmp/.X11-unix/X" + std::to_string(*number);
  else address.host = host, address.port = kFirstTcpPort + *number;
  return address;
}

bool xServerAnswers(const XServerAddress& address) {
  if (!address.socketPath.empty())
    return localSocketAnswers(address.socketPath, true) || localSocketAnswers(address.socketPath, false);
  return !address.host.empty() && tcpAnswers(address.host, address.port);
}

}  // namespace desktop
