// The calls to the host activity: method names, signatures and arguments.
#include <gtest/gtest.h>

#include "app/host_bridge.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "support/game_world.h"

namespace {

// One recorded call. The name is kept with the arguments because all offered methods write to one
// list, which also preserves the order between different methods.
struct Call {
  std::string method;
  std::vector<eng::HostValue> args;
};

class HostBridgeTest : public ::testing::Test {
 protected:
  // Registers a recording method that answers `answer`.
  void offer(const std::string& name, const std::string& signature, eng::HostValue answer = {}) {
    // The name and answer are captured by copy because the method runs after offer has returned.
    // The fixture is captured by pointer, so the method may be called only while the fixture
    // lives.
    eng::host().add(name, signature, [this, name, answer](const std::vector<eng::HostValue>& args) {
      calls.push_back({name, args});
      return answer;
    });
  }
  GameWorld world;
  std::vector<Call> calls;
};

// The signatures use JNI notation: "(Ljava/lang/String;II)V" takes a string and two ints and
// returns nothing, and "()Z" returns a boolean.
TEST_F(HostBridgeTest, EachCallReachesItsMethodWithItsArguments) {
  offer("showAd", "()V");
  offer("showLocalNotification", "(Ljava/lang/String;II)V");
  offer("openShare", "(Ljava/lang/String;)V");
  offer("isNetworkAvailable", "()Z", true);

  HostBridge::showAd();
  HostBridge::showNotification("I miss you so much! :(", 2, 1);
  HostBridge::setScrShotPathToJava("/sdcard/RescueMe_CaptureScreen.jpg");
  EXPECT_TRUE(HostBridge::isNetworkAvailable());

  // Fatal, because the lines below index calls[0] to calls[3].
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].method, "showAd");
  EXPECT_TRUE(calls[0].args.empty());
  EXPECT_EQ(calls[1].method, "showLocalNotification");
  EXPECT_EQ(calls[1].args, (std::vector<eng::HostValue>{std::string("I miss you so much! :("), 2, 1}));
  EXPECT_EQ(calls[2].method, "openShare");
  EXPECT_EQ(calls[2].args, (std::vector<eng::HostValue>{std::string("/sdcard/RescueMe_CaptureScreen.jpg")}));
  EXPECT_EQ(calls[3].method, "isNetworkAvailable");
}

// Together with the true answer in the test above, this rules out a fixed result.
TEST_F(HostBridgeTest, TheNetworkAnswerIsPassedOn) {
  offer("isNetworkAvailable", "()Z", false);
  EXPECT_FALSE(HostBridge::isNetworkAvailable());
}

TEST_F(HostBridgeTest, MissingMethodsMakeTheCallsDoNothing) {
  // A lookup by name alone would find this method and record a call, failing the last check.
  offer("showAd", "(I)V");  // a different signature is a different method
  HostBridge::showAd();
  HostBridge::showNotification("text", 2, 1);
  HostBridge::setScrShotPathToJava("file.jpg");
  EXPECT_FALSE(HostBridge::isNetworkAvailable());
  EXPECT_TRUE(calls.empty());
}

// The answer is the integer 1, so a nonzero number must not pass for true.
TEST_F(HostBridgeTest, AnAnswerThatIsNotABooleanCountsAsNoNetwork) {
  offer("isNetworkAvailable", "()Z", 1);
  EXPECT_FALSE(HostBridge::isNetworkAvailable());
}

}  // namespace
