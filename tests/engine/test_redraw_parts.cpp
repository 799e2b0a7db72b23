// The rules of a frame redrawn in parts, without drawing: which pieces match between two frames,
// the parts in whole pixels, and which parts are drawn together unclipped or each under its clip.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frame_damage.h"
#include "engine/frame_pieces.h"
#include "engine/redraw_parts.h"

namespace {

using eng::FramePieces;
using eng::PartsRedraw;
using eng::PixelBox;

// A quad of picture `picture` over output pixels [x0, x1) x [y0, y1).
void addPartsQuad(FramePieces* frame, float x0, float y0, float x1, float y1, uintptr_t picture = 1) {
  const SDL_Color c{255, 255, 255, 255};
  const SDL_Vertex v[4] = {{{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {1, 0}}, {{x1, y1}, c, {1, 1}}, {{x0, y1}, c, {0, 1}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  frame->add(nullptr, reinterpret_cast<SDL_Texture*>(picture * 64), SDL_BLENDMODE_BLEND, v, 4, indices, 6);
}

std::string rectText(const SDL_Rect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

std::vector<std::string> rectTexts(const std::vector<SDL_Rect>& rects) {
  std::vector<std::string> texts;
  for (const SDL_Rect& r : rects) texts.push_back(rectText(r));
  return texts;
}

std::vector<char> pieceMarks(std::initializer_list<int> list) { return std::vector<char>(list.begin(), list.end()); }

// A board of `count` sprites in a row over a background, each grown by `grow` pixels a side,
// under a bar across the frame.
FramePieces boardFrame(int count, float grow) {
  FramePieces f;
  addPartsQuad(&f, 0, 0, 2000, 100, 1);  // background
  for (int k = 0; k < count; ++k)
    addPartsQuad(&f, 20.0f * k + 5 - grow, 40 - grow, 20.0f * k + 15 + grow, 50 + grow, 2);
  addPartsQuad(&f, 0, 90, 2000, 100, 3);  // bar
  return f;
}

TEST(FrameDamageMatching, ALongRunOfChangedPiecesLeavesThePiecesAfterItMatched) {
  // 60 sprites grow by half a pixel: they are the damage, the bar after them is not.
  const eng::Damage d = eng::damageBetween(boardFrame(60, 0), boardFrame(60, 0.5f));
  ASSERT_FALSE(d.none());
  for (const PixelBox& b : d.boxes()) {
    EXPECT_GE(b.top, 39.5f);
    EXPECT_LE(b.bottom, 50.5f);
  }
}

TEST(FrameDamageMatching, APieceAddedOrDroppedBesideChangedOnesShiftsNothingElse) {
  FramePieces shown = boardFrame(3, 0), next;
  next.addCopy(shown, 0);
  addPartsQuad(&next, 300, 10, 310, 20, 4);  // added after the background
  for (size_t i = 1; i < shown.size(); ++i) next.addCopy(shown, i);
  const eng::Damage added = eng::damageBetween(shown, next);
  ASSERT_EQ(added.boxes().size(), 1u);
  EXPECT_EQ(added.boxes()[0].left, 300);
  const eng::Damage dropped = eng::damageBetween(next, shown);
  ASSERT_EQ(dropped.boxes().size(), 1u);
  EXPECT_EQ(dropped.boxes()[0].left, 300);
}

// A quad of one colour over [x0, x1) x [y0, y1), with a tint and maybe a corner turned a pixel.
struct PanelQuad {
  float x0, y0, x1, y1;
  uint8_t alpha = 175;
  bool oneColourPicture = true;  // its picture is one colour (else a picture of many)
  float skew = 0;                // the upper right corner moved this far right: no longer upright
};

void addPanel(FramePieces* frame, const PanelQuad& q) {
  const SDL_Color c{255, 255, 255, q.alpha};
  const SDL_Vertex v[4] = {{{q.x0, q.y0}, c, {0, 0}},
                           {{q.x1 + q.skew, q.y0}, c, {1, 0}},
                           {{q.x1, q.y1}, c, {1, 1}},
                           {{q.x0, q.y1}, c, {0, 1}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  frame->add(nullptr, reinterpret_cast<SDL_Texture*>(64), SDL_BLENDMODE_BLEND, v, 4, indices, 6, q.oneColourPicture);
}

struct PanelMove {
  const char* what;
  PanelQuad shown, next;
  std::vector<PixelBox> damage;
};

// A dimming panel over a background, moved between two frames: where one colour only slides
// over itself, just the bands that one frame covers and the other does not can change.
TEST(FrameDamageMatching, AOneColourPanelThatMovesDamagesOnlyWhatItUncoversOrNewlyCovers) {
  const PanelMove moves[] = {
      {"scrolled down by 9.5",
       {0, 100, 480, 900},
       {0, 109.5f, 480, 909.5f},
       {{0, 100, 480, 109.5f}, {0, 900, 480, 909.5f}}},
      {"slid right by 4", {10, 10, 50, 50}, {14, 10, 54, 50}, {{10, 10, 14, 50}, {50, 10, 54, 50}}},
      // The bands meet, and meeting boxes are joined.
      {"moved right and up", {10, 10, 50, 50}, {14, 8, 54, 48}, {{10, 8, 54, 50}}},
      {"grown on one side", {10, 10, 50, 50}, {10, 10, 50, 60}, {{10, 50, 50, 60}}},
      {"moved clear of where it was", {10, 10, 20, 20}, {40, 10, 50, 20}, {{40, 10, 50, 20}, {10, 10, 20, 20}}},
      {"faded a little: all of it", {10, 10, 50, 50}, {14, 10, 54, 50, 174}, {{10, 10, 54, 50}}},
      {"a picture of many colours: all of both",
       {10, 10, 50, 50, 175, false},
       {14, 10, 54, 50, 175, false},
       {{10, 10, 54, 50}}},
      {"no longer upright: all of both", {10, 10, 50, 50}, {14, 10, 54, 50, 175, true, 1}, {{10, 10, 55, 50}}},
  };
  for (const PanelMove& m : moves) {
    FramePieces shown, next;
    addPartsQuad(&shown, 0, 0, 480, 1000, 1);  // the background
    addPartsQuad(&next, 0, 0, 480, 1000, 1);
    addPanel(&shown, m.shown);
    addPanel(&next, m.next);
    const eng::Damage d = eng::damageBetween(shown, next);
    std::vector<std::vector<float>> got, want;
    for (const PixelBox& b : d.boxes()) got.push_back({b.left, b.top, b.right, b.bottom});
    for (const PixelBox& b : m.damage) want.push_back({b.left, b.top, b.right, b.bottom});
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << m.what;
  }
}

struct BatchCase {
  const char* what;
  std::vector<std::pair<PixelBox, uintptr_t>> pieces;  // in drawing order: box, picture
  std::vector<char> pick;                              // empty: all of them
  std::vector<std::vector<uint32_t>> calls;
};

// Pieces of one picture go in one call when nothing drawn between them covers a pixel of the
// later ones; otherwise they keep to their order.
TEST(FramePiecesBatches, OnePictureInOneCallWhereNothingBetweenCoversItsPixels) {
  const BatchCase cases[] = {
      {"two faces apart, body then eyes: the bodies together, then the eyes",
       {{{0, 0, 20, 20}, 1}, {{5, 5, 15, 10}, 2}, {{40, 0, 60, 20}, 1}, {{45, 5, 55, 10}, 2}},
       {},
       {{0, 2}, {1, 3}}},
      {"the second face under the first one's eyes: in order",
       {{{0, 0, 20, 20}, 1}, {{5, 5, 15, 10}, 2}, {{10, 0, 30, 20}, 1}, {{15, 5, 25, 10}, 2}},
       {},
       {{0}, {1}, {2}, {3}}},
      {"a pixel apart still counts as meeting (rounding)",
       {{{0, 0, 20, 20}, 1}, {{5, 5, 20, 10}, 2}, {{20.5f, 0, 40, 20}, 1}},
       {},
       {{0}, {1}, {2}}},
      {"a piece left out between does not part a call",
       {{{0, 0, 20, 20}, 1}, {{0, 0, 100, 100}, 2}, {{10, 10, 30, 30}, 1}},
       {1, 0, 1},
       {{0, 2}}},
      {"consecutive pieces of one picture, overlapping: one call in order",
       {{{0, 0, 20, 20}, 1}, {{10, 10, 30, 30}, 1}, {{50, 50, 60, 60}, 3}},
       {},
       {{0, 1}, {2}}},
  };
  for (const BatchCase& c : cases) {
    FramePieces frame;
    for (const auto& [b, picture] : c.pieces) addPartsQuad(&frame, b.left, b.top, b.right, b.bottom, picture);
    EXPECT_EQ(frame.batches(c.pick.empty() ? nullptr : &c.pick), c.calls) << c.what;
  }
}

TEST(RedrawParts, PartsAreWholePixelsAPixelWiderWithinTheFrame) {
  EXPECT_EQ(rectText(eng::pixelsAround({10.5f, 20, 30.25f, 40.75f})), "9,19 23x23");
  eng::Damage d;
  d.add({-5, 10, 8.5f, 20});  // past the frame's left edge
  d.add({50, 50, 60, 60});    // inside
  d.add({200, 10, 210, 20});  // outside the frame: nothing to redraw
  const SDL_Rect frame{0, 0, 100, 100};
  std::vector<SDL_Rect> parts;
  ASSERT_TRUE(eng::partsToRedraw(d, frame, 0.6, &parts));
  EXPECT_EQ(rectTexts(parts), std::vector<std::string>({"0,9 10x12", "49,49 12x12"}));
  parts.clear();
  EXPECT_FALSE(eng::partsToRedraw(d, frame, 0.02, &parts)) << "the parts cover 2.6% of the frame";
  parts.clear();
  EXPECT_FALSE(eng::partsToRedraw(eng::Damage{}, frame, 0.6, &parts));
}

struct PartsCase {
  const char* name;
  std::vector<PixelBox> pieces;   // in drawing order, each of its own picture
  std::vector<char> fromPicture;  // empty: none drawn from the composed picture
  std::vector<SDL_Rect> parts;
  std::vector<std::string> together;
  std::vector<char> togetherPieces;
  std::vector<std::string> clipped;  // each with the pieces that reach into it
  std::vector<std::vector<char>> clippedPieces;
};

void PrintTo(const PartsCase& c, std::ostream* out) { *out << c.name; }

const SDL_Rect kPartsOutput{0, 0, 100, 100};

class PartsDrawn : public ::testing::TestWithParam<PartsCase> {};

TEST_P(PartsDrawn, TogetherOnlyWhereEveryPieceReachingInLiesInside) {
  const PartsCase& c = GetParam();
  FramePieces frame;
  for (size_t i = 0; i < c.pieces.size(); ++i) {
    const PixelBox& b = c.pieces[i];
    addPartsQuad(&frame, b.left, b.top, b.right, b.bottom, i + 1);
  }
  const PartsRedraw plan = eng::planPartsRedraw(frame, c.fromPicture.empty() ? nullptr : &c.fromPicture, c.parts,
                                                kPartsOutput);
  EXPECT_EQ(rectTexts(plan.together), c.together);
  EXPECT_EQ(plan.togetherPieces, c.togetherPieces);
  std::vector<SDL_Rect> clipped;
  std::vector<std::vector<char>> clippedPieces;
  for (const PartsRedraw::Clipped& part : plan.clipped) {
    clipped.push_back(part.part);
    clippedPieces.push_back(part.pieces);
  }
  EXPECT_EQ(rectTexts(clipped), c.clipped);
  EXPECT_EQ(clippedPieces, c.clippedPieces);
}

const PartsCase kPartsCases[] = {
    {"SpritesAloneInTheirParts",
     {{10, 10, 20, 20}, {40, 10, 50, 20}},
     {},
     {{9, 9, 12, 12}, {39, 9, 12, 12}},
     {"9,9 12x12", "39,9 12x12"},
     pieceMarks({1, 1}),
     {},
     {}},
    {"ABackgroundUnderThemClipsEveryPart",
     {{0, 0, 100, 100}, {10, 10, 20, 20}},
     {},
     {{9, 9, 12, 12}},
     {},
     pieceMarks({0, 0}),
     {"9,9 12x12"},
     {pieceMarks({1, 1})}},
    {"TheBackgroundFromTheComposedPictureDoesNotCount",
     {{0, 0, 100, 100}, {10, 10, 20, 20}, {60, 60, 70, 70}},
     pieceMarks({1, 0, 0}),
     {{9, 9, 12, 12}, {59, 59, 12, 12}},
     {"9,9 12x12", "59,59 12x12"},
     pieceMarks({0, 1, 1}),
     {},
     {}},
    {"ANeighbourReachingInIsInsideItsOwnPart",
     {{10, 10, 20, 20}, {21, 10, 31, 20}},
     {},
     {{9, 9, 12, 12}, {20, 9, 12, 12}},
     {"9,9 12x12", "20,9 12x12"},
     pieceMarks({1, 1}),
     {},
     {}},
    {"AClippedPartLeavesItsNeighbourOutsideTheRestInTurn",
     // piece 1 spills past part 1, which piece 2 lies in, reaching part 0 as well
     {{10, 10, 20, 20}, {25, 15, 45, 25}, {21, 10, 31, 20}},
     {},
     {{9, 9, 12, 12}, {20, 9, 12, 12}},
     {},
     pieceMarks({0, 0, 0}),
     {"9,9 12x12", "20,9 12x12"},
     {pieceMarks({1, 0, 1}), pieceMarks({1, 1, 1})}},
    {"WhatLiesPastTheOutputDoesNotCount",
     {{40, -30, 50, 10}, {0, 95, 100, 140}},
     {},
     {{39, 0, 12, 12}, {0, 94, 100, 6}},
     {"39,0 12x12", "0,94 100x6"},
     pieceMarks({1, 1}),
     {},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PartsDrawn, ::testing::ValuesIn(kPartsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
