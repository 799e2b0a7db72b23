// The replay line for the pointer: "<seconds> hover <x> <y>" reads back as it is written, and a
// malformed one is refused with what it takes.
#include <gtest/gtest.h>

#include "engine/replay.h"

using namespace eng;

namespace {

TEST(ReplayHover, ReadsAndWritesThePointsLine) {
  std::vector<ReplayEvent> events;
  std::string error;
  ASSERT_TRUE(parseReplay("1.5 hover 125 764.5\n", &events, &error)) << error;
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, ReplayEvent::Hover);
  EXPECT_EQ(events[0].time, 1.5);
  EXPECT_EQ(events[0].point, Vec2(125, 764.5f));
  EXPECT_EQ(formatReplayEvent(events[0]), "1.5 hover 125 764.5");
}

TEST(ReplayHover, AMalformedLineIsRefused) {
  std::vector<ReplayEvent> events;
  std::string error;
  EXPECT_FALSE(parseReplay("1 hover 10\n", &events, &error));
  EXPECT_NE(error.find("takes x and y"), std::string::npos) << error;
  EXPECT_FALSE(parseReplay("1 hovr 10 10\n", &events, &error));
  EXPECT_NE(error.find("hover"), std::string::npos) << "the list of events names it: " << error;
}

}  // namespace
