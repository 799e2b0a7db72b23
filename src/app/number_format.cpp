// Scores with "." between the thousands groups: 1.000, 123.456, 2.147.483.647.
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/game_manager.h"

namespace {

constexpr size_t kBufferSize = 64;  // the largest and the smallest int fit with room to spare

// The first two groups: the leading one unfilled, the second zero-filled to three digits.
void writeLeadingPair(char* out, int lead, int group) {
  if (group >= 100) snprintf(out, kBufferSize, "%d.%d", lead, group);
  else if (group >= 10) snprintf(out, kBufferSize, "%d.0%d", lead, group);
  else snprintf(out, kBufferSize, "%d.00%d", lead, group);
}

// One more group after the text so far ("%s.%d" and its zero-filled forms), written in place at
// the end of the text.
void appendGroup(char* out, int group) {
  size_t used = strlen(out);
  char* end = out + used;
  size_t room = kBufferSize - used;
  if (group >= 100) snprintf(end, room, ".%d", group);
  else if (group >= 10) snprintf(end, room, ".0%d", group);
  else snprintf(end, room, ".00%d", group);
}

}  // namespace

std::string GameManager::formatIntNumber(int n) {
  char text[kBufferSize];
  if (n < 1000) {
    snprintf(text, kBufferSize, "%d", n);
    return text;
  }
  std::vector<int> groups;  // most significant first
  for (int rest = n; rest > 0; rest /= 1000) groups.insert(groups.begin(), rest % 1000);
  writeLeadingPair(text, groups[0], groups[1]);
  for (size_t i = 2; i < groups.size(); ++i) appendGroup(text, groups[i]);
  return text;
}
