/*
 * Exercises eng::HostRegistry, which finds callbacks by method name and JVM-style signature
 * together. A test adds handlers, calls them by that pair and looks at the optional answer: it is
 * empty when nothing matched, and otherwise holds the HostValue the handler returned. An observer
 * set on the registry is told of handled calls, with the arguments turned into text.
 */
#include <gtest/gtest.h>

#include "engine/host.h"

namespace {

TEST(HostRegistry, MethodsAreFoundByNameAndSignature) {
  eng::HostRegistry host;
  std::vector<eng::HostValue> got;
  host.add("showLocalNotification", "(Ljava/lang/String;II)V", [&](const std::vector<eng::HostValue>& args) {
    // Copied out so that the arguments can be checked after the call has returned.
    got = args;
    return eng::HostValue{};
  });
  host.add("isNetworkAvailable", "()Z", [](const std::vector<eng::HostValue>&) { return eng::HostValue{true}; });

  EXPECT_TRUE(host.has("isNetworkAvailable", "()Z"));
  EXPECT_FALSE(host.has("isNetworkAvailable", "()V"));
  auto answer = host.call("isNetworkAvailable", "()Z");
  // Stops the test here on failure, since reading an empty optional is undefined.
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(std::get<bool>(*answer), true);

  auto none = host.call("showLocalNotification", "(Ljava/lang/String;II)V",
                        {std::string("I miss you so much! :("), 2, 1});
  // A void method still answers: the optional is filled and holds monostate, which sets it apart
  // from a method nobody added.
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*none));
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(std::get<std::string>(got[0]), "I miss you so much! :(");
  EXPECT_EQ(std::get<int>(got[1]), 2);
  EXPECT_EQ(std::get<int>(got[2]), 1);
}

TEST(HostRegistry, MissingMethodDoesNothing) {
  eng::HostRegistry host;
  int calls = 0;
  std::vector<std::string> observed;
  // Set before any call, so the empty list at the end shows that unmatched calls are not reported.
  host.setObserver([&](const std::string& m, const std::string&) { observed.push_back(m); });
  host.add("showAd", "()V", [&](const std::vector<eng::HostValue>&) {
    ++calls;
    return eng::HostValue{};
  });
  EXPECT_FALSE(host.call("showAd", "(I)V").has_value());  // same name, other signature
  EXPECT_FALSE(host.call("openShare", "(Ljava/lang/String;)V", {std::string("x")}).has_value());
  auto network = host.call("isNetworkAvailable", "()Z");
  EXPECT_FALSE(network.has_value());
  // What a bridge call makes of a missing answer: false.
  bool available = network && std::holds_alternative<bool>(*network) && std::get<bool>(*network);
  EXPECT_FALSE(available);
  // Removal takes the same name and signature as add; the exact pair then finds nothing, and the
  // count stays at 0.
  host.remove("showAd", "()V");
  EXPECT_FALSE(host.call("showAd", "()V").has_value());
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(observed.empty());
}

TEST(HostRegistry, ObserverSeesMethodAndArgumentsAsText) {
  eng::HostRegistry host;
  auto nothing = [](const std::vector<eng::HostValue>&) { return eng::HostValue{}; };
  host.add("showAd", "()V", nothing);
  host.add("showLocalNotification", "(Ljava/lang/String;II)V", nothing);
  host.add("openShare", "(Ljava/lang/String;)V", nothing);
  host.add("flags", "(ZZ)V", nothing);
  std::vector<std::string> seen;
  host.setObserver([&](const std::string& m, const std::string& a) { seen.push_back(m + "|" + a); });
  host.call("showAd", "()V");
  host.call("showLocalNotification", "(Ljava/lang/String;II)V", {std::string("I miss you so much! :("), 2, 1});
  host.call("openShare", "(Ljava/lang/String;)V", {std::string("/sdcard/RescueMe_CaptureScreen.jpg")});
  host.call("flags", "(ZZ)V", {true, false});
  // Strings are quoted, numbers and booleans are plain, one space separates them, and a call
  // without arguments gives an empty text.
  EXPECT_EQ(seen, (std::vector<std::string>{"showAd|", "showLocalNotification|\"I miss you so much! :(\" 2 1",
                                            "openShare|\"/sdcard/RescueMe_CaptureScreen.jpg\"", "flags|true false"}));
}

}  // namespace
