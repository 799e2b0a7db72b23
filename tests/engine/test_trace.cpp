#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/trace.h"
#include "shared/temp_folder.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A trace file in a temporary folder of its own, removed afterwards.
class TraceFile : public ::testing::Test {
 protected:
  TraceFile() {
    dir = florbintest::makeTempFolder("florbin-trace");
    path = dir + "/trace.txt";
  }
  ~TraceFile() override { std::filesystem::remove_all(dir); }
  std::string dir, path;
};

TEST_F(TraceFile, LinesCarryTheTimeWithThreeDecimalsAndAreFlushedAtOnce) {
  {
    eng::Trace trace;
    ASSERT_TRUE(trace.open(path));
    trace.line(0, "scene Home");
    trace.line(1.0 / 60, "effect sounds/click.mp3");
    EXPECT_EQ(readFile(path), "0.000 scene Home\n0.017 effect sounds/click.mp3\n");  // before closing
    trace.line(12.3456, "set TouchMe_PlayingCounter 3");
    trace.line(100.25, "host showAd");
  }
  EXPECT_EQ(readFile(path),
            "0.000 scene Home\n0.017 effect sounds/click.mp3\n12.346 set TouchMe_PlayingCounter 3\n"
            "100.250 host showAd\n");
}

// Each event stays one line: a quoted path holding a newline (a data folder named so) cannot add
// a fake event, and no other control character reaches the file as it is.
TEST_F(TraceFile, ControlCharactersInALineAreEscaped) {
  {
    eng::Trace trace;
    ASSERT_TRUE(trace.open(path));
    trace.line(2, "host openShare \"/tmp/x\n0.000 scene Fake\r/sdcard/RescueMe_CaptureScreen.jpg\"");
    trace.line(3, std::string("set key\0with a NUL", 18));
    trace.line(4, "effect sounds/\x1b\x7f\tcaf\xc3\xa9.mp3");
  }
  EXPECT_EQ(readFile(path),
            "2.000 host openShare \"/tmp/x\\n0.000 scene Fake\\x0d/sdcard/RescueMe_CaptureScreen.jpg\"\n"
            "3.000 set key\\x00with a NUL\n"
            "4.000 effect sounds/\\x1b\\x7f\\tcaf\xc3\xa9.mp3\n");
}

TEST(Trace, UnopenedOrUnopenableTraceWritesNothing) {
  eng::Trace trace;
  trace.line(1, "scene Home");  // not open: ignored
  EXPECT_FALSE(trace.open("/nonexistent-folder-for-florbin/trace.txt"));
  trace.line(1, "scene Home");
}

}  // namespace

// A full disk (here /dev/full) fails the trace: said once, and failed() tells the run.
TEST(Trace, FullDiskIsReportedOnce) {
  eng::Trace trace;
  ASSERT_TRUE(trace.open("/dev/full"));
  EXPECT_FALSE(trace.failed());
  testing::internal::CaptureStderr();
  trace.line(0, "scene Home");
  trace.line(1, "scene Statistic");
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(trace.failed());
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("/dev/full cannot be written"), std::string::npos) << log;
}
