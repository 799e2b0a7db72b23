// Where a DISPLAY name's X server listens, and whether anything answers there.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "desktop/x_server.h"
#include "shared/temp_folder.h"

namespace {

TEST(XServerAddress, LocalAndTcpDisplaysAndNamesThatAreNeither) {
  struct Case {
    const char* display;
    bool known;
    const char *socket, *host;
    int port;
  };
  // A TCP display's port is 6000 plus the display number, so "localhost:10.0" gives 6010, and the
  // screen after the dot is dropped. A local display fills only the socket path, with an empty
  // host and port 0.
  const Case cases[] = {
      {":0", true, "/tmp/.X11-unix/X0", "", 0},
      {":57.0", true, "/tmp/.X11-unix/X57", "", 0},
      {"unix:3", true, "/tmp/.X11-unix/X3", "", 0},
      {"localhost:10.0", true, "", "localhost", 6010},
      {"192.168.1.2:1", true, "", "192.168.1.2", 6001},
      {"", false, "", "", 0},
      {"wayland-0", false, "", "", 0},
      {":", false, "", "", 0},
      {":x", false, "", "", 0},
      {":123456", false, "", "", 0},
      {"/tmp/launch-abc/org.xquartz:0", false, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    const std::optional<desktop::XServerAddress> a = desktop::xServerAddress(c.display);
    ASSERT_EQ(a.has_value(), c.known);
    // A name rightly refused has no address to compare, and reading through the empty optional
    // would be undefined.
    if (!a) continue;
    EXPECT_EQ(a->socketPath, c.socket);
    EXPECT_EQ(a->host, c.host);
    EXPECT_EQ(a->port, c.port);
  }
}

// A listening socket of the test's own, closed with the object.
class Listener {
 public:
  explicit Listener(const std::string& path) {
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // Copying one byte less than the array holds leaves the zeroed last byte as the terminator.
    std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
    // Nothing here calls accept: once listen succeeds, the kernel completes a connection from the
    // backlog by itself.
    ok_ = bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fd_, 1) == 0;
  }
  Listener() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    // The port is still 0 from the zeroed struct, so bind picks a free one and getsockname must
    // follow to learn which.
    ok_ = bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fd_, 1) == 0 &&
          getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &size) == 0;
    port_ = ntohs(a.sin_port);
  }
  // Closing leaves a Unix socket's file on disk; the test removes it with its folder.
  ~Listener() { close(fd_); }
  bool ok() const { return ok_; }
  int port() const { return port_; }

 private:
  int fd_ = -1, port_ = 0;
  bool ok_ = false;
};

TEST(XServerAnswers, OnlyWhereSomethingListens) {
  const std::string dir = florbintest::makeTempFolder("florbin-x");
  {
    Listener local(dir + "/X9");
    ASSERT_TRUE(local.ok());
    EXPECT_TRUE(desktop::xServerAnswers({dir + "/X9", "", 0}));
    // No socket was bound at X8, so the path does not exist.
    EXPECT_FALSE(desktop::xServerAnswers({dir + "/X8", "", 0}));
    Listener tcp;
    ASSERT_TRUE(tcp.ok());
    EXPECT_TRUE(desktop::xServerAnswers({"", "127.0.0.1", tcp.port()}));
  }
  EXPECT_FALSE(desktop::xServerAnswers({}));
  std::filesystem::remove_all(dir);
}

}  // namespace
