/*
 * Finds the labels and buttons a player can see and measures where they stand and how well they
 * read. Boxes come from the node tree alone, while the letters' extent and the contrast come from
 * pixels of frames drawn through GameWorld. Both pixel measures first draw the scene with the
 * label hidden, and both put the label back as it was.
 */
#include "text_legibility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/label.h"
#include "engine/menu.h"
#include "game_world.h"

namespace {

// A hidden parent hides its whole subtree, so the walk goes up to the root. The node must not be
// null.
bool shown(const eng::Node* node) {
  for (const eng::Node* n = node; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return node->getDisplayedOpacity() > 0;
}

template <class T>
void collect(eng::Node* node, std::vector<T*>* out) {
  // The root itself is never collected. Parents come before their children, and hidden branches
  // are walked too, since shown() turns their nodes away.
  for (const auto& child : node->getChildren()) {
    if (auto* hit = dynamic_cast<T*>(child.get()); hit && shown(hit)) out->push_back(hit);
    collect(child.get(), out);
  }
}

// Relative luminance of an sRGB colour.
double luminance(double r, double g, double b) {
  auto lin = [](double c) {
    c /= 255;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

// The order of the two does not matter: white on black gives 1.05 / 0.05 = 21, equal luminances
// give 1.
double ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

}  // namespace

std::vector<eng::Label*> visibleLabels(eng::Node* root) {
  std::vector<eng::Label*> out;
  if (root) collect(root, &out);
  return out;
}

std::vector<eng::MenuItemImage*> visibleButtons(eng::Node* root) {
  std::vector<eng::MenuItemImage*> all, out;
  if (root) collect(root, &all);
  for (auto* item : all)
    if (item->isEnabled()) out.push_back(item);
  return out;
}

eng::Rect screenBox(const eng::Node* node) {
  const eng::Size s = node->getContentSize();
  // The start values lie far outside any screen, so the first corner replaces them. All four
  // corners count because a rotation can make any of them the outermost.
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (eng::Vec2 corner :
       {eng::Vec2(0, 0), eng::Vec2(s.width, 0), eng::Vec2(0, s.height), eng::Vec2(s.width, s.height)}) {
    const eng::Vec2 p = node->convertToWorldSpace(corner);
    minX = std::min(minX, p.x), minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

namespace {

// The frame with the label hidden.
bool frameWithout(GameWorld& world, eng::Label* label, int* w, int* h, std::vector<uint8_t>* rgba) {
  const bool wasVisible = label->isVisible();
  label->setVisible(false);
  const bool drawn = world.readFrame(w, h, rgba);
  label->setVisible(wasVisible);
  return drawn;
}

}  // namespace

void expectOnCardAndApart(const std::vector<eng::Label*>& labels, eng::Rect card, float margin) {
  std::vector<eng::Rect> boxes;
  for (eng::Label* label : labels) {
    SCOPED_TRACE("\"" + label->getString() + "\"");
    const eng::Rect box = screenBox(label);
    EXPECT_GT(box.size.width, 0);
    EXPECT_GE(box.minX(), card.minX() + margin * card.size.width);
    EXPECT_LE(box.maxX(), card.maxX() - margin * card.size.width);
    EXPECT_GE(box.minY(), card.minY() + margin * card.size.height);
    EXPECT_LE(box.maxY(), card.maxY() - margin * card.size.height);
    // Comparing only with the boxes before it checks each pair once.
    for (const eng::Rect& other : boxes) EXPECT_FALSE(box.intersectsRect(other));
    boxes.push_back(box);
  }
}

eng::Rect inkBox(GameWorld& world, eng::Label* label) {
  const eng::Rect box = screenBox(label);
  int w = 0, h = 0;
  std::vector<uint8_t> without, with;
  if (!frameWithout(world, label, &w, &h, &without)) return box;
  // Move the label so that its box sits in the middle of the frame, draw it, and see which
  // pixels its letters change.
  const eng::Vec2 home = label->getPosition();
  // For example, in a 480 by 800 frame a box with its middle at (60, 700) is shifted by (180,
  // -300).
  const eng::Vec2 shift{w / 2.0f - box.midX(), h / 2.0f - box.midY()};
  // The shift is in screen units but a position is in the parent's space, so it is added in world
  // space and converted back; under a parent scaled by 2, a shift of 100 moves the position by 50.
  const eng::Vec2 local = label->getParent()->convertToNodeSpace(label->getParent()->convertToWorldSpace(home) + shift);
  label->setPosition(local);
  const bool drawn = world.readFrame(&w, &h, &with);
  label->setPosition(home);
  if (!drawn) return box;
  int minX = w, minY = h, maxX = -1, maxY = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = (size_t(y) * w + x) * 4;
      // Red, green and blue changes are summed, and a pixel that changes by less than 24 in all
      // does not count as ink.
      if (std::abs(with[i] - without[i]) + std::abs(with[i + 1] - without[i + 1]) +
              std::abs(with[i + 2] - without[i + 2]) <
          24)
        continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  // No pixel changed: an empty box at the label's middle.
  if (maxX < 0) return {box.midX(), box.midY(), 0, 0};
  // Back from the frame's rows (top first) to the screen (y up), and from the middle to the label's place.
  const float left = minX - shift.x, right = maxX + 1 - shift.x;
  // With h = 800 and shift.y = -300, ink in rows 390 to 409 gives bottom 690 and top 710.
  const float bottom = h - (maxY + 1) - shift.y, top = h - minY - shift.y;
  return {left, bottom, right - left, top - bottom};
}

float contrastBehind(GameWorld& world, eng::Label* label) {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  // This comes before the outline is looked at, so a world that cannot draw gives 0 for outlined
  // text too.
  if (!frameWithout(world, label, &w, &h, &rgba)) return 0;

  const eng::Color4B text = label->getTextColor();
  const eng::Color3B tint = label->getColor();
  const double textLum = luminance(text.r * tint.r / 255.0, text.g * tint.g / 255.0, text.b * tint.b / 255.0);
  // An outlined text stands against its own outline, whatever lies behind it.
  if (label->getOutlineWidth() >= 1) {
    const eng::Color4B o = label->getOutlineColor();
    return float(ratio(textLum, luminance(o.r, o.g, o.b)));
  }
  const eng::Rect box = screenBox(label);
  std::vector<double> ratios;
  const int x0 = std::max(0, int(box.minX())), x1 = std::min(w, int(std::ceil(box.maxX())));
  // Screen y grows upwards; the frame's rows run from the top.
  const int y0 = std::max(0, h - int(std::ceil(box.maxY()))), y1 = std::min(h, h - int(box.minY()));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
      ratios.push_back(ratio(textLum, luminance(p[0], p[1], p[2])));
    }
  // No pixel of the box is in the frame; 0 is below every real ratio, which is at least 1.
  if (ratios.empty()) return 0;
  std::sort(ratios.begin(), ratios.end());
  // Of 200 sorted ratios this takes index 20, leaving out the 20 lowest; with fewer than ten it is
  // the lowest.
  return float(ratios[ratios.size() / 10]);
}
