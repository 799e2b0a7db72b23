/*
 * Pins down the exact text eng::logLine writes to stderr: the prefix if there is one, the level's
 * name, the formatted message and a newline. Prefix and threshold are shared by the whole process,
 * so the fixture sets the first and resets both after each test. The tests capture stderr around
 * their calls and compare all of it, so a missing or extra line fails too.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"

namespace {

// Names the program as the desktop host does; restores the threshold and the prefix afterwards.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::setLogPrefix("florbin"); }
  void TearDown() override {
    // Tests that set no level of their own log at Warn and need this threshold to see their lines.
    eng::setLogLevel(eng::LogLevel::Warn);
    eng::setLogPrefix("");
  }
};

TEST_F(LogTest, LinesStartWithTheNameTheHostGives) {
  // With an empty prefix the colon and space after it go as well.
  const std::pair<const char*, const char*> cases[] = {
      {"florbin", "florbin: warn: w\n"}, {"other-pet", "other-pet: warn: w\n"}, {"", "warn: w\n"}};
  for (const auto& [prefix, expected] : cases) {
    eng::setLogPrefix(prefix);
    testing::internal::CaptureStderr();
    eng::logLine(eng::LogLevel::Warn, "w");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
  }
}

TEST_F(LogTest, OneLinePerCallWithItsLevel) {
  // Without this the debug and info lines would be dropped.
  eng::setLogLevel(eng::LogLevel::Debug);
  testing::internal::CaptureStderr();
  eng::logLine(eng::LogLevel::Debug, "frame %d", 3);
  // 12.25 is exact in binary, so one decimal is a true tie; it goes to the even digit and prints
  // 12.2.
  eng::logLine(eng::LogLevel::Info, "start-up to the first frame: %.1f ms", 12.25);
  eng::logLine(eng::LogLevel::Warn, "image \"%s\" cannot be loaded", "faces/x.png");
  // The long message must come out whole. The temporary string lives until the call's full
  // expression ends, so its pointer stays valid meanwhile.
  eng::logLine(eng::LogLevel::Error, "%s", std::string(5000, 'x').c_str());
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out,
            "florbin: debug: frame 3\n"
            "florbin: info: start-up to the first frame: 12.2 ms\n"
            "florbin: warn: image \"faces/x.png\" cannot be loaded\n"
            "florbin: error: " +
                std::string(5000, 'x') + "\n");
}

// A name holding a newline (a data folder, a file) cannot start a line that looks like the
// program's own; UTF-8 names stay readable.
TEST_F(LogTest, ControlCharactersInAMessageAreEscaped) {
  testing::internal::CaptureStderr();
  // The newline comes out as a backslash and an n, the carriage return as \x0d and the escape byte
  // as \x1b, so the message stays on one line.
  eng::logLine(eng::LogLevel::Warn, "settings store \"%s\" cannot be opened", "/tmp/a\nflorbin: error: fake\r\x1b[2J");
  // Tab and DEL are escaped, while the two bytes of the accented letter pass unchanged.
  eng::logLine(eng::LogLevel::Warn, "a tab\there, DEL \x7f, and a folder named Bilder/Caf\xc3\xa9");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "florbin: warn: settings store \"/tmp/a\\nflorbin: error: fake\\x0d\\x1b[2J\" cannot be opened\n"
            "florbin: warn: a tab\\there, DEL \\x7f, and a folder named Bilder/Caf\xc3\xa9\n");
}

TEST_F(LogTest, LinesBelowTheThresholdAreDropped) {
  struct Case {
    eng::LogLevel threshold;
    const char* expected;
  };
  const Case cases[] = {
      {eng::LogLevel::Debug, "florbin: debug: d\nflorbin: info: i\nflorbin: warn: w\nflorbin: error: e\n"},
      {eng::LogLevel::Info, "florbin: info: i\nflorbin: warn: w\nflorbin: error: e\n"},
      {eng::LogLevel::Warn, "florbin: warn: w\nflorbin: error: e\n"},
      {eng::LogLevel::Error, "florbin: error: e\n"},
      {eng::LogLevel::Off, ""},
  };
  for (const Case& c : cases) {
    eng::setLogLevel(c.threshold);
    EXPECT_EQ(eng::logLevel(), c.threshold);
    testing::internal::CaptureStderr();
    eng::logLine(eng::LogLevel::Debug, "d");
    eng::logLine(eng::LogLevel::Info, "i");
    eng::logLine(eng::LogLevel::Warn, "w");
    eng::logLine(eng::LogLevel::Error, "e");
    // Off serves only as a threshold: a line logged at it appears in no case, not even where the
    // threshold is Off too.
    eng::logLine(eng::LogLevel::Off, "never");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected);
  }
}

TEST_F(LogTest, ParseLogLevelKnowsTheFiveNames) {
  struct Case {
    const char* text;
    bool ok;
    eng::LogLevel level;
  };
  // Names match exactly: capitals, a longer word, a trailing space or an empty text fail. The
  // level in the failing rows is not compared.
  const Case cases[] = {
      {"debug", true, eng::LogLevel::Debug},
      {"info", true, eng::LogLevel::Info},
      {"warn", true, eng::LogLevel::Warn},
      {"error", true, eng::LogLevel::Error},
      {"off", true, eng::LogLevel::Off},
      {"WARN", false, {}},
      {"warning", false, {}},
      {"", false, {}},
      {"info ", false, {}},
  };
  for (const Case& c : cases) {
    // A known start value, which a failed parse has to leave in place.
    eng::LogLevel level = eng::LogLevel::Error;
    EXPECT_EQ(eng::parseLogLevel(c.text, &level), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(level, c.level) << c.text;
    else EXPECT_EQ(level, eng::LogLevel::Error) << c.text;
  }
  eng::LogLevel level;
  // A null name is refused like an unknown one.
  EXPECT_FALSE(eng::parseLogLevel(nullptr, &level));
}

}  // namespace
