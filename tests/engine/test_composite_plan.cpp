// The rules of the composed picture, without drawing: how long pieces have looked the same,
// which of them may be drawn first from one picture, and when that picture is kept, made or
// made again.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/composite_plan.h"
#include "engine/frame_damage.h"
#include "engine/frame_pieces.h"

namespace {

using eng::CompositePlan;
using eng::FramePieces;
using eng::PixelBox;

SDL_Texture* fakeTexture(uintptr_t n) { return reinterpret_cast<SDL_Texture*>(n * 64); }

// A quad over output pixels [x0, x1) x [y0, y1) of a picture (0: plain colour).
void addPlanQuad(FramePieces* frame, float x0, float y0, float x1, float y1, uintptr_t picture = 1,
                 SDL_BlendMode blend = SDL_BLENDMODE_BLEND, Uint8 alpha = 255) {
  const SDL_Color c{255, 255, 255, alpha};
  const SDL_Vertex v[4] = {{{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {1, 0}}, {{x1, y1}, c, {1, 1}}, {{x0, y1}, c, {0, 1}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  frame->add(nullptr, picture ? fakeTexture(picture) : nullptr, blend, v, 4, indices, 6);
}

const PixelBox kOutput{0, 0, 100, 100};

// A frame like the room's: a background, a sofa over it, a face part that moves, a bar.
FramePieces roomLike(float faceX) {
  FramePieces f;
  addPlanQuad(&f, -10, -10, 110, 110, 1, SDL_BLENDMODE_NONE);  // background, larger than the frame
  addPlanQuad(&f, 0, 50, 100, 90, 2);                          // sofa
  addPlanQuad(&f, faceX, 40, faceX + 20, 60, 3);               // a face part, over the sofa
  addPlanQuad(&f, 0, 0, 100, 10, 4);                           // a bar at the top, clear of the face
  return f;
}

std::vector<char> marks(std::initializer_list<int> list) { return std::vector<char>(list.begin(), list.end()); }

TEST(PieceAges, AgesCountTheFramesAPieceLookedTheSame) {
  eng::PieceAges ages;
  FramePieces frame = roomLike(10);
  std::vector<int> a = ages.of(frame);
  EXPECT_EQ(a, (std::vector<int>{1, 1, 1, 1}));
  ages.keep(frame, a);
  a = ages.of(frame);
  EXPECT_EQ(a, (std::vector<int>{2, 2, 2, 2}));
  ages.keep(frame, a);
  // The face part moves by half a pixel: it starts again; the others go on.
  FramePieces moved = roomLike(10.5f);
  a = ages.of(moved);
  EXPECT_EQ(a, (std::vector<int>{3, 3, 1, 3}));
  ages.keep(moved, a);
  ages.forget();
  EXPECT_EQ(ages.of(moved), (std::vector<int>{1, 1, 1, 1}));
}

TEST(PieceAges, TwinPiecesAreCountedOnceEach) {
  eng::PieceAges ages;
  FramePieces one, two;
  addPlanQuad(&one, 0, 0, 10, 10);
  addPlanQuad(&two, 0, 0, 10, 10);
  addPlanQuad(&two, 0, 0, 10, 10);
  ages.keep(one, ages.of(one));
  EXPECT_EQ(ages.of(two), (std::vector<int>{2, 1}));
}

TEST(PieceAges, TheSameTrianglesOfAnotherPictureOrBlendingAreAnotherPiece) {
  eng::PieceAges ages;
  FramePieces frame, otherPicture, otherBlend, fainter;
  addPlanQuad(&frame, 0, 0, 10, 10, 1);
  addPlanQuad(&otherPicture, 0, 0, 10, 10, 2);
  addPlanQuad(&otherBlend, 0, 0, 10, 10, 1, SDL_BLENDMODE_ADD);
  addPlanQuad(&fainter, 0, 0, 10, 10, 1, SDL_BLENDMODE_BLEND, 254);
  ages.keep(frame, ages.of(frame));
  for (const FramePieces* f : {&otherPicture, &otherBlend, &fainter}) EXPECT_EQ(ages.of(*f), std::vector<int>{1});
}

TEST(SettledPieces, ASettledPieceUnderNothingThatMovesIsTaken) {
  const FramePieces frame = roomLike(10);
  // The face part is new; everything else settled. The bar comes after the face but is clear of
  // it, so it may go first; the sofa is before the face, so it keeps its place anyway.
  EXPECT_EQ(eng::settledPieces(frame, {8, 8, 1, 8}, 8), marks({1, 1, 0, 1}));
  // The background is not settled yet, and everything lies over it.
  EXPECT_EQ(eng::settledPieces(frame, {7, 8, 8, 8}, 8), marks({0, 0, 0, 0}));
}

TEST(SettledPieces, ASettledPieceOverOneThatMovesKeepsItsPlace) {
  FramePieces frame;
  addPlanQuad(&frame, 0, 0, 100, 100, 1, SDL_BLENDMODE_NONE);
  addPlanQuad(&frame, 20, 20, 40, 40, 2);  // moves
  addPlanQuad(&frame, 30, 30, 60, 60, 3);  // settled, but over the moving one
  addPlanQuad(&frame, 40, 0, 60, 20, 4);   // settled, touching the moving one's corner: stays too
  addPlanQuad(&frame, 70, 70, 90, 90, 5);  // settled and clear
  EXPECT_EQ(eng::settledPieces(frame, {9, 1, 9, 9, 9}, 8), marks({1, 0, 0, 0, 1}));
  EXPECT_TRUE(eng::canDrawFirst(frame, marks({1, 0, 0, 0, 1})));
  EXPECT_FALSE(eng::canDrawFirst(frame, marks({1, 0, 1, 0, 1})));
  EXPECT_FALSE(eng::canDrawFirst(frame, marks({1, 0, 0, 1, 1})));
  EXPECT_TRUE(eng::canDrawFirst(frame, marks({1, 1, 1, 1, 1})));
}

TEST(FindHeld, TheHeldPiecesAreFoundInOrderOrNotAtAll) {
  const FramePieces frame = roomLike(10);
  FramePieces held;
  for (size_t i : {0u, 1u, 3u}) held.addCopy(frame, i);
  EXPECT_EQ(eng::findHeld(frame, held), marks({1, 1, 0, 1}));
  // A held piece changed: its picture no longer fits.
  FramePieces changed;
  addPlanQuad(&changed, -10, -10, 110, 110, 1, SDL_BLENDMODE_NONE);
  addPlanQuad(&changed, 0, 51, 100, 91, 2);
  addPlanQuad(&changed, 10, 40, 30, 60, 3);
  addPlanQuad(&changed, 0, 0, 100, 10, 4);
  EXPECT_TRUE(eng::findHeld(changed, held).empty());
  // A moving piece now lies under the held bar: the bar cannot go first any more.
  FramePieces covered = roomLike(10);
  FramePieces slid;
  addPlanQuad(&slid, -10, -10, 110, 110, 1, SDL_BLENDMODE_NONE);
  addPlanQuad(&slid, 0, 50, 100, 90, 2);
  addPlanQuad(&slid, 10, 5, 30, 25, 3);  // the face part slid up under the bar
  addPlanQuad(&slid, 0, 0, 100, 10, 4);
  EXPECT_TRUE(eng::findHeld(slid, held).empty());
  // Pieces in another order are another picture.
  FramePieces swapped;
  for (size_t i : {1u, 0u, 2u, 3u}) swapped.addCopy(covered, i);
  EXPECT_TRUE(eng::findHeld(swapped, held).empty());
}

TEST(PlanComposite, APictureIsMadeOnlyWhenItSavesDrawing) {
  const std::vector<int> settled(4, 8);
  CompositePlan plan = eng::planComposite(roomLike(10), settled, nullptr, kOutput);
  EXPECT_EQ(plan.kind, CompositePlan::Compose);
  EXPECT_EQ(plan.taken, marks({1, 1, 1, 1}));
  // One opaque plain-colour piece over the frame: copying a picture of it saves nothing.
  FramePieces plain;
  addPlanQuad(&plain, 0, 0, 100, 100, 0, SDL_BLENDMODE_NONE);
  EXPECT_EQ(eng::planComposite(plain, {50}, nullptr, kOutput).kind, CompositePlan::Direct);
  // A filtered picture over the whole frame costs more than the copy.
  FramePieces picture;
  addPlanQuad(&picture, 0, 0, 100, 100, 1, SDL_BLENDMODE_NONE);
  EXPECT_EQ(eng::planComposite(picture, {50}, nullptr, kOutput).kind, CompositePlan::Compose);
  // Nothing settled yet.
  EXPECT_EQ(eng::planComposite(roomLike(10), {1, 1, 1, 1}, nullptr, kOutput).kind, CompositePlan::Direct);
}

TEST(PlanComposite, AHeldPictureIsKeptUntilOneOfItsPiecesChanges) {
  const FramePieces frame = roomLike(10);
  FramePieces held;
  for (size_t i : {0u, 1u, 3u}) held.addCopy(frame, i);
  // The face part settled too, but it is small: the held picture stays.
  CompositePlan plan = eng::planComposite(frame, {90, 90, 30, 90}, &held, kOutput);
  EXPECT_EQ(plan.kind, CompositePlan::Reuse);
  EXPECT_EQ(plan.taken, marks({1, 1, 0, 1}));
  // The sofa changed: the picture is made again from what is settled by then.
  FramePieces changed;
  addPlanQuad(&changed, -10, -10, 110, 110, 1, SDL_BLENDMODE_NONE);
  addPlanQuad(&changed, 0, 50, 100, 90, 2, SDL_BLENDMODE_BLEND, 128);
  addPlanQuad(&changed, 10, 40, 30, 60, 3);
  addPlanQuad(&changed, 0, 0, 100, 10, 4);
  plan = eng::planComposite(changed, {90, 1, 30, 90}, &held, kOutput);
  EXPECT_EQ(plan.kind, CompositePlan::Compose);
  EXPECT_EQ(plan.taken, marks({1, 0, 0, 1}));
  // A new picture that saves much more replaces a held one that still fits.
  FramePieces small;
  small.addCopy(frame, 0);
  plan = eng::planComposite(frame, {90, 90, 30, 90}, &small, kOutput);
  EXPECT_EQ(plan.kind, CompositePlan::Compose);
  EXPECT_EQ(plan.taken, marks({1, 1, 1, 1}));
}

// The box two frames may differ in (all of their damage's boxes joined).
PixelBox damageOf(const FramePieces& a, const FramePieces& b) {
  const eng::Damage d = eng::damageBetween(a, b);
  if (d.none()) return {-1, -1, -1, -1};
  PixelBox all = d.boxes().front();
  for (const PixelBox& box : d.boxes())
    all = {std::min(all.left, box.left), std::min(all.top, box.top), std::max(all.right, box.right),
           std::max(all.bottom, box.bottom)};
  return all;
}

void expectBox(const PixelBox& got, const PixelBox& want) {
  EXPECT_EQ(std::vector<float>({got.left, got.top, got.right, got.bottom}),
            std::vector<float>({want.left, want.top, want.right, want.bottom}));
}

TEST(FrameDamage, CoversWhatWasAddedDroppedChangedOrMoved) {
  const FramePieces frame = roomLike(10);
  EXPECT_TRUE(eng::damageBetween(frame, roomLike(10)).none());
  expectBox(damageOf(frame, roomLike(12)), {10, 40, 32, 60});  // the face part moved: both places
  FramePieces dropped, added;
  for (size_t i : {0u, 1u, 3u}) dropped.addCopy(frame, i);
  expectBox(damageOf(frame, dropped), {10, 40, 30, 60});
  expectBox(damageOf(dropped, frame), {10, 40, 30, 60});
  added = frame;
  addPlanQuad(&added, 70, 70, 80, 80, 9);
  expectBox(damageOf(frame, added), {70, 70, 80, 80});
  // The same pieces in another order: the one out of place (where the face lies outside the
  // sofa, the same pieces still cover each pixel in the same order).
  FramePieces swapped;
  for (size_t i : {0u, 2u, 1u, 3u}) swapped.addCopy(frame, i);
  expectBox(damageOf(frame, swapped), {0, 50, 100, 90});
}

TEST(FrameDamage, ChangesFarApartKeepBoxesOfTheirOwnAndMeetingOnesAreJoined) {
  eng::Damage d;
  d.add({0, 0, 10, 10});
  d.add({50, 50, 60, 60});
  d.add({5, 5, 20, 8});  // meets the first
  ASSERT_EQ(d.boxes().size(), 2u);
  expectBox(d.boxes()[1], {0, 0, 20, 10});
  d.add({8, 0, 55, 52});  // meets both: all one box
  ASSERT_EQ(d.boxes().size(), 1u);
  expectBox(d.boxes()[0], {0, 0, 60, 60});
  // Past the most kept, the two nearest are joined.
  eng::Damage many;
  for (int i = 0; i < int(eng::Damage::kMostBoxes); ++i) many.add({100.0f * i, 0, 100.0f * i + 10, 10});
  const float past = 100.0f * float(eng::Damage::kMostBoxes);
  many.add({past, 0, past + 10, 10});
  EXPECT_EQ(many.boxes().size(), eng::Damage::kMostBoxes);
  float covered = 0;
  for (const PixelBox& b : many.boxes()) covered += (b.right - b.left) * (b.bottom - b.top);
  // all but two alone, those two joined over the 90 pixels between
  EXPECT_FLOAT_EQ(covered, float(eng::Damage::kMostBoxes - 1) * 100 + 110 * 10);
}

TEST(PixelBoxes, TouchingBoxesOverlapAndAreasAreClipped) {
  EXPECT_TRUE((PixelBox{0, 0, 10, 10}).overlaps({10, 10, 20, 20}));
  EXPECT_FALSE((PixelBox{0, 0, 10, 10}).overlaps({10.5f, 0, 20, 10}));
  EXPECT_FLOAT_EQ((PixelBox{-10, -10, 110, 50}).areaWithin(kOutput), 100 * 50);
  EXPECT_FLOAT_EQ((PixelBox{200, 0, 300, 10}).areaWithin(kOutput), 0);
}

}  // namespace
