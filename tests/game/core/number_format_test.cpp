// Scores written with "." between thousands groups.
#include <gtest/gtest.h>

#include <climits>

#include "app/game_manager.h"

namespace {

TEST(FormatIntNumber, Examples) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {-25000, "-25000"},  // negative numbers keep their plain text
      {1000, "1.000"},     // the separator starts at one thousand
      {1005, "1.005"},
      {1050, "1.050"},
      {1500, "1.500"},
      {123456, "123.456"},
      {1000000, "1.000.000"},
      {1002003, "1.002.003"},
      {12030405, "12.030.405"},
      {2147483647, "2.147.483.647"},
      {INT_MIN, "-2147483648"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(GameManager::formatIntNumber(n), text) << n;
}

}  // namespace
