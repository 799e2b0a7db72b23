/*
 * Turns button boxes into indices and button texts into names, keeping no state between calls. Tab
 * order joins two passes over the same boxes: one finds the box each lies on, the other sorts them
 * into rows, and a walk from the unhosted boxes combines them. Arrow moves are scored separately,
 * from the middles alone. Results are indices into the caller's vector, so they hold only while
 * that vector keeps its order.
 */
#include "engine/focus_order.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

namespace eng {

namespace {

Vec2 middle(const Rect& r) { return {r.midX(), r.midY()}; }

// The direction's unit step on the frame.
Vec2 stepOf(FocusDirection d) {
  switch (d) {
    case FocusDirection::Up: return {0, 1};
    case FocusDirection::Down: return {0, -1};
    case FocusDirection::Left: return {-1, 0};
    case FocusDirection::Right: return {1, 0};
  }
  return {0, 0};
}

constexpr float kSlantWeight = 2;  // a step sideways counts as much as this many straight on
constexpr float kBeyond = 0.5f;    // pixels a middle must lie beyond to count as that way
constexpr float kWidest = 2;       // farther aside than this many times ahead is not that way

}  // namespace

std::vector<size_t> readingOrder(const std::vector<Rect>& boxes) {
  std::vector<size_t> byHeight(boxes.size());
  std::iota(byHeight.begin(), byHeight.end(), size_t{0});
  std::stable_sort(byHeight.begin(), byHeight.end(),
                   [&](size_t a, size_t b) { return boxes[a].midY() > boxes[b].midY(); });
  size_t rowStart = 0;
  for (size_t i = 0; i < byHeight.size(); ++i) {
    // The band is measured from the row's highest box, not from the previous one, so a slanting
    // line of boxes cannot drift into one row. With heights 40 and 20 the band is 10: middles at
    // 100 and 91 share a row, 100 and 89 do not.
    const Rect& first = boxes[byHeight[rowStart]];
    const Rect& box = boxes[byHeight[i]];
    const float band = 0.5f * std::min(first.size.height, box.size.height);
    if (i > rowStart && first.midY() - box.midY() > band) {
      std::stable_sort(byHeight.begin() + long(rowStart), byHeight.begin() + long(i),
                       [&](size_t a, size_t b) { return boxes[a].midX() < boxes[b].midX(); });
      rowStart = i;
    }
  }
  // The loop closes a row only on meeting the next one, so the last row is sorted here.
  std::stable_sort(byHeight.begin() + long(rowStart), byHeight.end(),
                   [&](size_t a, size_t b) { return boxes[a].midX() < boxes[b].midX(); });
  return byHeight;
}

std::vector<int> hostsOf(const std::vector<Rect>& boxes) {
  auto area = [](const Rect& r) { return r.size.width * r.size.height; };
  std::vector<int> hosts(boxes.size(), -1);
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Vec2 m = middle(boxes[i]);
    for (size_t j = 0; j < boxes.size(); ++j) {
      // Only a strictly larger box can be a host, so two equal boxes never host each other and the
      // walk in tabOrder ends.
      if (j == i || area(boxes[j]) <= area(boxes[i]) || !boxes[j].containsPoint(m)) continue;
      if (hosts[i] < 0 || area(boxes[j]) < area(boxes[size_t(hosts[i])])) hosts[i] = int(j);
    }
  }
  return hosts;
}

std::vector<size_t> tabOrder(const std::vector<Rect>& boxes) {
  const std::vector<int> hosts = hostsOf(boxes);
  const std::vector<size_t> reading = readingOrder(boxes);
  std::vector<size_t> order;
  // A box's own followers, then theirs (a host chain is never a loop: each host is larger).
  auto add = [&](size_t box, auto&& self) -> void {
    order.push_back(box);
    for (size_t other : reading)
      if (hosts[other] == int(box)) self(other, self);
  };
  for (size_t box : reading)
    if (hosts[box] < 0) add(box, add);
  return order;
}

int nearestInDirection(const std::vector<Rect>& boxes, size_t from, FocusDirection d) {
  if (from >= boxes.size()) return -1;
  const Vec2 origin = middle(boxes[from]), step = stepOf(d);
  int best = -1;
  float bestScore = 0;
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (i == from) continue;
    const Vec2 to = middle(boxes[i]) - origin;
    const float along = to.x * step.x + to.y * step.y;
    if (along < kBeyond) continue;
    // Going Right, an offset of (30, 10) gives along 30, aside 10 and score 50, which beats (52,
    // 0) at 52; (10, 25) is dropped because 25 exceeds 20.
    const float aside = std::fabs(to.x * step.y - to.y * step.x);
    if (aside > kWidest * along) continue;
    const float score = along + kSlantWeight * aside;
    if (best < 0 || score < bestScore) {
      best = int(i);
      bestScore = score;
    }
  }
  return best;
}

std::string focusSlug(const std::string& text) {
  std::string slug;
  bool gap = false;
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalnum(u) && u < 0x80) {
      // The dash waits for the next letter or digit, so none leads or trails: "--A b!" becomes
      // "a-b".
      if (gap && !slug.empty()) slug += '-';
      slug += char(std::tolower(u));
      gap = false;
    } else {
      gap = true;
    }
  }
  return slug;
}

std::string focusNameOfPicture(const std::string& file) {
  std::string stem = file.substr(file.find_last_of('/') == std::string::npos ? 0 : file.find_last_of('/') + 1);
  if (const size_t dot = stem.find_last_of('.'); dot != std::string::npos) stem.resize(dot);
  // This must come before the slug, which would turn the underscore into a dash.
  if (stem.rfind("btn_", 0) == 0) stem.erase(0, 4);
  return focusSlug(stem);
}

}  // namespace eng
