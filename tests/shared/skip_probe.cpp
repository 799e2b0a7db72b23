// One test that always skips, and one that passes: tests/program/skips_fail.sh runs them to
// show that a skip fails under CI and is only reported elsewhere.
#include <gtest/gtest.h>

TEST(SkipProbe, Skips) { GTEST_SKIP() << "as it always does"; }

TEST(SkipProbe, Passes) { EXPECT_EQ(1 + 1, 2); }
