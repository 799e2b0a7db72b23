// The SwipeMe scene as built and as it flows: what sits where with which z-order and tag, a
// face with its eyes, fade-in, breathing and blinking, the starting faces, the score, the
// replay dialog, a restart during a move, home, the end of a game, and
// leaving and entering again.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "support/room_opened.h"
#include "swipe_me_table.h"

namespace {

// Fixture that starts a SwipeMe game on a headless world and keeps a log of the scenes the
// director shows. The tests steer the game through real taps and drags or by calling its methods
// directly, then move a simulated clock forward by hand and look at nodes, flags and sounds. Times
// within one test therefore add up: an expectation holds for the sum of the advances before it.
class SwipeMeScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // The observer is set before the game starts, so the game's own scene is the first entry in
    // the log. A test can then tell a restart within the scene (size stays 1) from a rebuilt one.
    eng::director().setSceneObserver([this](eng::Scene* s) {
      scenes.push_back(s->getChildren().empty() ? "" : eng::nodeClassName(s->getChildren().front().get()));
    });
    game = t.start();
  }
  // Asks which layer runs now, while the scenes log tells what was shown at some point.
  std::string runningClass() { return eng::nodeClassName(t.world.layer()); }
  SwipeMeTable t;
  // A plain pointer into the running scene. It goes stale once that scene is left, so a test that
  // starts another visit has to set it again.
  SwipeMe* game = nullptr;
  std::vector<std::string> scenes;
};

// Gives an empty string for a node that is not a sprite, and for null too, because the cast then
// yields null. Menus and layers can thus share a table with sprites by expecting "".
std::string fileOf(const eng::Node* node) {
  auto* sprite = dynamic_cast<const eng::Sprite*>(node);
  return sprite ? sprite->getFile() : "";
}

}  // namespace

TEST_F(SwipeMeScene, TheScreenIsBuiltInItsOrder) {
  const float W = game->screenSize.width, H = game->screenSize.height;
  EXPECT_FLOAT_EQ(game->scaleFactor, H / 480);
  struct Expect {
    const eng::Node* node;
    int z, tag;
    const char* file;
  } expected[] = {
      {game->getChildren().front().get(), 0, 0, "bg/bg_home.jpg"},  // the lowest child
      {game->getChildByTag(1), 1, 1, "games/swipe_me/swipe_me_icon.png"},
      {game->getChildByTag(2), 2, 2, "games/swipe_me/score_bg.png"},
      {game->playingBoard, 3, 3, "games/swipe_me/playing_bg.png"},
      {game->topMenu, 3, 3, ""},
      {game->dialogBackdrop, 5, 5, "bg/bg_black.png"},
      {game->dialogMenu, 11, 11, ""},
      {game->gameOverLayer, 99, 0, ""},
  };
  // The null check has to abort the test, since the next lines read through the pointer. The file
  // name serves as the label in failure messages.
  for (const Expect& e : expected) {
    ASSERT_NE(e.node, nullptr) << e.file;
    EXPECT_EQ(e.node->getLocalZOrder(), e.z) << e.file;
    EXPECT_EQ(e.node->getTag(), e.tag) << e.file;
    EXPECT_EQ(fileOf(e.node), e.file);
  }
  // The board hangs below the score panel; the buttons sit at the right, top and bottom.
  const auto* panel = game->getChildByTag(2);
  EXPECT_EQ(panel->getPosition(), (eng::Vec2{W / 2, 0.68f * H}));
  EXPECT_EQ(game->playingBoard->getPosition(), (eng::Vec2{W / 2, 0.65f * H}));
  EXPECT_EQ(game->playingBoard->getAnchorPoint(), (eng::Vec2{0.5f, 1.0f}));
  // Each button is placed by its own size, so new artwork moves the expected centre: a home
  // picture 40 wide puts it 26 from the right edge.
  const eng::Size home = game->homeButton->getContentSize(), replay = game->replayButton->getContentSize();
  EXPECT_EQ(game->homeButton->getPosition(), (eng::Vec2{W - 0.65f * home.width, H - 0.6f * home.height}));
  EXPECT_EQ(game->replayButton->getPosition(), (eng::Vec2{W - 0.7f * replay.width, 0.65f * replay.height}));
  EXPECT_EQ(game->scoreLabel->getString(), "0");
  EXPECT_EQ(game->scoreLabel->getTextColor(), (eng::Color4B{165, 216, 2, 255}));
  EXPECT_EQ(panel->getChildByTag<eng::Label>(1)->getString(), "Score:");
  EXPECT_FALSE(game->gameOverLayer->isVisible());
  EXPECT_EQ(game->dialogBackdrop->getOpacity(), 0);
  EXPECT_FALSE(game->dialogMenu->isEnabled());
  EXPECT_EQ(game->dialogLabel->getString(), "Replay ?");
  EXPECT_EQ(game->dialogLabel->getTextColor(), (eng::Color4B{193, 255, 104, 255}));

  // The board's cells follow the green face: its height x 1.025, centred on the board.
  const float green = eng::Sprite::create("games/swipe_me/tibos_green.png")->getContentSize().height;
  // The height is cut to a whole number before the factor and the product is cut again. A height
  // of 61.7 gives 61, then 62.525, then 62; without the first cut it would be 63.
  EXPECT_EQ(game->cellSize, int(float(int(green)) * 1.025f));
  const eng::Size board = game->playingBoard->getContentSize();
  EXPECT_EQ(game->cellCenter(3, 3), (eng::Vec2{board.width / 2, board.height / 2}));
  // The bounds run between the centres of the outermost cells, not their edges: from column 1 to
  // column 5 is four steps, and from the middle row up to row 5 is two.
  EXPECT_FLOAT_EQ(game->boardMaxX - game->boardMinX, 4.0f * game->cellSize);
  EXPECT_FLOAT_EQ(game->boardMaxY, board.height / 2 + 2.0f * game->cellSize);
  // All 25 cells lie on the board picture and the board on the screen.
  EXPECT_LE(5 * game->cellSize, board.width);
  // The board is anchored at its top edge and grows downwards, so a taller picture would run off
  // the bottom of the screen first.
  EXPECT_GE(game->playingBoard->getBoundingBox().minY(), 0);
}

TEST_F(SwipeMeScene, AFaceHasSixEyeSpritesFadesInThenBreathes) {
  t.lay({".....", ".....", ".....", ".....", "....."});
  eng::Sprite* face = game->addTibos(2, 4, TibosStyles::Pink);
  // The tag packs the cell as column times 10 plus row, so column 2, row 4 gives 24. The board
  // reader in the table splits it again with / 10 and % 10.
  EXPECT_EQ(face->getTag(), 24);
  // The z-order doubles as the colour: the table turns it back into a letter when it reads the
  // board, so changing it for drawing reasons would change what colour a face counts as.
  EXPECT_EQ(face->getLocalZOrder(), 4);
  EXPECT_EQ(face->getFile(), "games/swipe_me/tibos_pink.png");
  EXPECT_EQ(face->getOpacity(), 0);
  const eng::Size f = face->getContentSize();
  struct Part {
    int tag, z;
    const char* file;
    float x, y;  // in face sizes (the pupil: offset from its white in pupil sizes)
    bool mirrored;
  } parts[] = {
      {5, 4, "games/swipe_me/eyes/eye_longtrang.png", 0.36f, 0.53f, true},
      {6, 5, "games/swipe_me/eyes/eye_longden.png", 0.4f, -0.45f, false},
      {7, 6, "games/swipe_me/eyes/eye_normal.png", 0.36f, 0.53f, true},
      {8, 7, "games/swipe_me/eyes/eye_longtrang.png", 0.65f, 0.53f, false},
      {9, 8, "games/swipe_me/eyes/eye_longden.png", -0.4f, -0.45f, false},
      {10, 9, "games/swipe_me/eyes/eye_normal.png", 0.65f, 0.53f, false},
  };
  ASSERT_EQ(face->getChildrenCount(), 6u);
  for (const Part& p : parts) {
    auto* part = face->getChildByTag<eng::Sprite>(p.tag);
    ASSERT_NE(part, nullptr) << p.tag;
    EXPECT_EQ(part->getFile(), p.file);
    EXPECT_EQ(part->getLocalZOrder(), p.z);
    EXPECT_EQ(part->getScaleX(), p.mirrored ? -1 : 1) << p.tag;
    eng::Vec2 expected{p.x * f.width, p.y * f.height};
    // A pupil is placed from the white it belongs to, whose tag is one lower (5 for 6, 8 for 9),
    // and its offset is measured in pupil sizes instead of face sizes.
    if (p.tag == 6 || p.tag == 9) {
      const eng::Vec2 white = face->getChildByTag(p.tag - 1)->getPosition();
      const eng::Size pupil = part->getContentSize();
      expected = {white.x + p.x * pupil.width, white.y + p.y * pupil.height};
    }
    EXPECT_NEAR(part->getPositionX(), expected.x, 0.001f) << p.tag;
    EXPECT_NEAR(part->getPositionY(), expected.y, 0.001f) << p.tag;
  }
  t.world.advance(0.25);
  EXPECT_EQ(face->getOpacity(), 255);
  EXPECT_EQ(face->getScaleX(), 1);
  t.world.advance(0.21);  // shown: the breathing squash begins after a wait below 0.5 s
  // The limits inside the loop would also hold for a face that stands still, so this flag demands
  // at least one frame with a visible squash. The 60 frames cover the second after 0.46 s.
  bool squashed = false;
  for (int i = 0; i < 60; ++i) {
    t.world.advance(1.0 / 60);
    squashed = squashed || face->getScaleX() < 0.999f;
    EXPECT_GE(face->getScaleX(), 0.96f - 0.001f);
    EXPECT_LE(face->getScaleY(), 1.04f + 0.001f);
  }
  EXPECT_TRUE(squashed);
}

TEST_F(SwipeMeScene, EachFaceBlinksOnItsOwnRhythmWithBothEyesTogether) {
  t.lay({".....", ".....", ".....", ".....", "....."});
  std::vector<eng::Sprite*> faces;
  for (int c = 1; c <= 5; ++c) faces.push_back(game->addTibos(c, 3, TibosStyles::Blue));
  // One string per face with one character per frame, 480 in total: '-' while the normal eye
  // picture shows, 'x' for a different one. Two faces blinking in step would give equal strings.
  std::vector<std::string> rhythm(faces.size());
  for (int frame = 0; frame < 60 * 8; ++frame) {
    t.world.advance(1.0 / 60);
    for (size_t i = 0; i < faces.size(); ++i) {
      const std::string left = faces[i]->getChildByTag<eng::Sprite>(7)->getFile();
      const std::string right = faces[i]->getChildByTag<eng::Sprite>(10)->getFile();
      ASSERT_EQ(left, right) << "face " << i << " frame " << frame;
      rhythm[i] += left == "games/swipe_me/eyes/eye_normal.png" ? '-' : 'x';
    }
  }
  std::set<std::string> distinct(rhythm.begin(), rhythm.end());
  // The set drops duplicates, so its size matches the number of faces just when no two rhythms are
  // the same.
  EXPECT_EQ(distinct.size(), faces.size());
  for (const auto& r : rhythm) EXPECT_NE(r.find('x'), std::string::npos);  // every face blinks within 8 s
}

// Uses a table of its own and gathers 400 starts, because a weighting shows up in totals and not
// in a single board. The first round checks the board from the scene's creation, the later ones
// redraw it in place.
TEST(SwipeMeStart, AtMostFourGreenOrBlueFacesWeightedToTheLowerRows) {
  SwipeMeTable t;
  SwipeMe* game = t.start();
  std::map<int, int> perRow;
  std::set<int> counts;
  for (int start = 0; start < 400; ++start) {
    if (start > 0) game->initGameItems();  // the games of one visit go on drawing
    EXPECT_EQ(game->rules.swipeCount(), 0);
    const int n = t.faceCount();
    counts.insert(n);
    EXPECT_LE(n, 4) << "start " << start;
    for (const auto& face : game->playingBoard->getChildren()) {
      EXPECT_TRUE(face->getLocalZOrder() == 1 || face->getLocalZOrder() == 2) << "start " << start;
      // The last digit of the tag is the row, with row 1 at the bottom, so tag 24 counts towards
      // row 4.
      ++perRow[face->getTag() % 10];
    }
  }
  // The outer rows must differ by more than a factor of two, the inner pair just in order, which
  // leaves room for chance in the draw.
  EXPECT_GT(perRow[1], 2 * perRow[5]);
  EXPECT_GT(perRow[2], perRow[4]);
  EXPECT_GT(counts.size(), 1u);  // fewer than four happens
}

TEST_F(SwipeMeScene, AnEmptyBoardNeverChangesAndGetsNoFace) {
  t.lay({".....", ".....", ".....", ".....", "....."});
  const eng::Vec2 m = t.boardMiddle();
  // One drag in each direction, with a second in between so that a move started by mistake would
  // have time to finish and add a face. A swipe that shifts nothing must leave the swipe count at
  // 0.
  for (eng::Vec2 d : {eng::Vec2{100, 0}, eng::Vec2{-100, 0}, eng::Vec2{0, 100}, eng::Vec2{0, -100}}) {
    t.swipe(m, m + d);
    t.world.advance(1.0);
  }
  EXPECT_EQ(t.faceCount(), 0);
  EXPECT_EQ(game->rules.swipeCount(), 0);
  EXPECT_TRUE(t.ready());
}

TEST_F(SwipeMeScene, TheScoreShowsThousandsWithADotAndPopUpsThePlainPoints) {
  // 21 times 50 makes 1050, just past the point where the separator appears. The pop-up still has
  // to show the 50 of a single call, not the total.
  for (int i = 0; i < 21; ++i) game->showScore({100, 100}, 50);
  EXPECT_EQ(game->score, 1050);
  EXPECT_EQ(game->scoreLabel->getString(), "1.050");
  auto* popup = game->getChildByTag<eng::Label>(-100);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getString(), "+50");
  EXPECT_EQ(popup->getLocalZOrder(), 100);
  EXPECT_EQ(popup->getOpacity(), 255);
  EXPECT_NEAR(popup->getPositionY(), 100 + 0.15f * game->cellSize, 0.01f);
  // A dark outline around the white text keeps it readable on every face.
  EXPECT_NEAR(popup->getOutlineWidth(), 1.25f * game->scaleFactor, 0.01f);
  EXPECT_LT(popup->getOutlineColor().r, 100);
  // Over this second the pop-up climbs from 0.15 to 0.55 of a cell above the given point. It is
  // read through the same pointer afterwards, so it must still exist at that time.
  t.world.advance(1.0);
  EXPECT_NEAR(popup->getPositionY(), 100 + 0.55f * game->cellSize, 0.01f);
}

TEST_F(SwipeMeScene, TheReplayDialogHoldsTheGameUntilYesOrNo) {
  t.lay({".....", ".....", ".....", ".....", "GB..."});
  // A score other than zero lets the test tell No, which keeps the 40, from Yes, which sets it
  // back to 0.
  game->showScore({100, 100}, 40);
  eng::audio().clearHistory();
  t.tapOn(game->replayButton);
  EXPECT_TRUE(SwipeMeTable::played("sounds/touches/menu-selection-2.mp3"));
  // The two menus swap at the tap itself, before the fade has run, so there is no moment in which
  // both accept a touch.
  EXPECT_TRUE(game->dialogMenu->isEnabled());
  EXPECT_FALSE(game->topMenu->isEnabled());
  t.world.advance(0.4);
  EXPECT_EQ(game->dialogMenu->getOpacity(), 255);
  EXPECT_EQ(game->dialogBackdrop->getOpacity(), 255);

  // Home, replay, the dialog picture and the board do nothing while it shows.
  eng::audio().clearHistory();
  // Calling the handlers directly goes round the disabled menu, so they must refuse by themselves.
  // The taps below then try the same through the menu.
  game->onHome();
  game->onReplay();
  t.tapOn(game->homeButton);
  t.tapOn(game->dialogImage);
  t.swipe(t.boardMiddle(), t.boardMiddle() + eng::Vec2{100, 0});
  // Longer than the one-second fade to the room, so a transition started by mistake would have
  // changed the running scene by now.
  t.world.advance(1.5);
  EXPECT_EQ(runningClass(), "SwipeMe");
  EXPECT_TRUE(SwipeMeTable::effects().empty());
  EXPECT_EQ(t.ads, 0);
  EXPECT_TRUE(game->dialogMenu->isEnabled());
  EXPECT_EQ(game->rules.swipeCount(), 0);

  t.tapOn(game->noButton);  // the same game goes on
  EXPECT_TRUE(SwipeMeTable::played("sounds/touches/menu-selection-2.mp3"));
  EXPECT_FALSE(game->dialogMenu->isEnabled());
  EXPECT_TRUE(game->topMenu->isEnabled());
  t.world.advance(0.4);
  EXPECT_EQ(game->dialogMenu->getOpacity(), 0);
  EXPECT_EQ(game->dialogBackdrop->getOpacity(), 0);
  EXPECT_EQ(game->score, 40);
  EXPECT_EQ(game->scoreLabel->getString(), "40");
  // Index 4 is the bottom row, row 1, as the text lists the top row first.
  EXPECT_EQ(t.board()[4], "GB...");

  t.tapOn(game->replayButton);
  t.world.advance(0.4);
  eng::audio().clearHistory();
  t.tapOn(game->yesButton);  // a fresh board in the same scene
  EXPECT_TRUE(SwipeMeTable::played("sounds/touches/fairy-sparkle-menu-select.mp3"));
  EXPECT_EQ(t.ads, 1);
  EXPECT_FALSE(game->dialogMenu->isEnabled());
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(game->scoreLabel->getString(), "0");
  EXPECT_LE(t.faceCount(), 4);
  EXPECT_EQ(game->rules.swipeCount(), 0);
  EXPECT_EQ(scenes.size(), 1u);  // the scene was not rebuilt
}

TEST_F(SwipeMeScene, YesDuringAMoveLeavesTheNewBoardReady) {
  t.lay({".....", ".....", ".....", ".....", "GG..."});
  t.swipe(t.boardMiddle(), t.boardMiddle() + eng::Vec2{100, 0});
  ASSERT_TRUE(game->isMovingTiboses);
  // Neither tap waits for the dialog to fade in, so Yes comes while the faces are still on their
  // way. The restart has to clear the moving flags and the counter itself, since the old faces can
  // no longer report their arrival.
  t.tapOn(game->replayButton);
  t.tapOn(game->yesButton);
  EXPECT_FALSE(game->isMovingTiboses);
  EXPECT_FALSE(game->isAddingTibos);
  EXPECT_EQ(game->movingTibosCount, 0);
  t.world.advance(1.0);  // no call-back of the old faces turns up
  EXPECT_EQ(game->score, 0);
  EXPECT_TRUE(t.ready());
  // A real swipe afterwards proves more than the flags: it must be accepted and be counted as the
  // first of the new game.
  t.lay({".....", ".....", ".....", ".....", "G...."});
  t.swipe(t.boardMiddle(), t.boardMiddle() + eng::Vec2{100, 0});
  EXPECT_EQ(game->rules.swipeCount(), 1);
}

TEST_F(SwipeMeScene, HomeLeavesForTheRoomWithAnAdvertisement) {
  t.tapOn(game->homeButton);
  EXPECT_TRUE(SwipeMeTable::played("sounds/touches/menu-selection-2.mp3"));
  EXPECT_EQ(t.ads, 1);
  // The scenes change places halfway through the fade: at 0.45 s the game still runs, at 0.55 s
  // the room does.
  t.world.advance(0.45);
  EXPECT_EQ(runningClass(), "SwipeMe");  // a fade of one second
  t.world.advance(0.1);
  EXPECT_EQ(runningClass(), "Home");
  EXPECT_EQ(roomOpenedFrom(t.world), RoomOpening::From::Elsewhere);  // only the result's home button says so
}

TEST_F(SwipeMeScene, TheEndStopsTheMusicDarkensAndOpensTheResultWithTheScore) {
  // Music has to be playing here for the stop request to appear in the history; the next test
  // covers the end without it.
  eng::audio().playBackgroundMusic("sounds/music/anything.mp3");
  game->showScore({100, 100}, 50);
  // A full checkerboard: no cell is free and no two neighbours share a colour, so the swipe finds
  // nothing to move or join and the game ends.
  const SwipeMeTable::Rows full{"GBGBG", "BGBGB", "GBGBG", "BGBGB", "GBGBG"};
  t.lay(full);
  eng::audio().clearHistory();
  t.swipe(t.boardMiddle(), t.boardMiddle() + eng::Vec2{0, -100});
  ASSERT_TRUE(game->isGameOver);
  EXPECT_EQ(game->played.points, 50) << "what the game hands its result";
  // Aborts if fewer than two requests were made, because the next line reads the first one. That
  // one must be the music stop, ahead of the failure sound.
  ASSERT_GE(eng::audio().history().size(), 2u);
  EXPECT_EQ(eng::audio().history()[0].kind, eng::AudioRequest::MusicStop);
  EXPECT_EQ(SwipeMeTable::effects(), std::vector<std::string>{"sounds/failure.mp3"});
  EXPECT_TRUE(game->gameOverLayer->isVisible());
  EXPECT_EQ(game->gameOverLayer->getOpacity(), 0);
  t.world.advance(1.1);
  EXPECT_EQ(game->gameOverLayer->getOpacity(), 0);
  t.world.advance(0.55);
  EXPECT_EQ(game->gameOverLayer->getOpacity(), 255);
  EXPECT_EQ(runningClass(), "SwipeMe");
  // The advances add up to 2.05 s, just past 2.0 s, the middle of a half-second fade that begins
  // at 1.75 s, where the result takes over.
  t.world.advance(0.1 + 0.3);  // at 1.75 s the half-second fade begins
  EXPECT_EQ(runningClass(), "SwipeMeResult");
  EXPECT_EQ(scenes.back(), "SwipeMeResult");
}

TEST_F(SwipeMeScene, TheEndSoundsAndFadesWithTheMusicAlreadySilent) {
  t.lay({"GBGBG", "BGBGB", "GBGBG", "BGBGB", "GBGBG"});
  eng::audio().clearHistory();
  // The move is started by hand without a finger, so the flag that normally goes with a running
  // move is set first.
  game->isMovingTiboses = true;
  game->movesAllTiboses(MovingDirectors::Left);
  EXPECT_TRUE(game->isGameOver);
  EXPECT_EQ(SwipeMeTable::effects(), std::vector<std::string>{"sounds/failure.mp3"});
  for (const auto& r : eng::audio().history()) EXPECT_NE(r.kind, eng::AudioRequest::MusicStop);
  t.world.advance(1.7);
  EXPECT_EQ(game->gameOverLayer->getOpacity(), 255);
}

TEST_F(SwipeMeScene, ARestartAfterTheEndStillHandsTheEndedScoreToTheResult) {
  game->showScore({100, 100}, 300);
  game->gameOver();
  t.world.advance(0.5);
  t.tapOn(game->replayButton);
  t.tapOn(game->yesButton);
  EXPECT_EQ(game->score, 0);
  EXPECT_FALSE(game->isGameOver);
  // Together with the 0.5 s above this makes 2.05 s after the end, so the result arrives on its
  // first schedule. The restart clears the live score but neither cancels the result nor touches
  // the points already handed over.
  t.world.advance(1.25 + 0.3);
  ASSERT_EQ(runningClass(), "SwipeMeResult");
  EXPECT_EQ(t.world.layerAs<SwipeMeResult>()->played.points, 300);
  EXPECT_EQ(t.world.layer()->getChildByTag<eng::Label>(5)->getString(), "300");
}

TEST_F(SwipeMeScene, HomeWhileTheResultIsOnItsWayLeadsHomeOnly) {
  game->showScore({100, 100}, 50);
  game->gameOver();
  // The result is due at 1.75 s, 0.35 s after this tap, while the fade to the room reaches its
  // middle only after 0.5 s. The two would overlap if leaving did not call off the result.
  t.world.advance(1.4);
  t.tapOn(game->homeButton);  // the result would be due while the screen fades to black
  t.world.advance(3.0);
  EXPECT_EQ(runningClass(), "Home");
  // The log is searched as well, because a result that appeared briefly before the room would not
  // show in the final scene.
  EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "SwipeMeResult"), 0);
}

TEST_F(SwipeMeScene, LeavingAndEnteringManyTimesLeavesNothingBehind) {
  auto& director = eng::director();
  // Running actions and scheduled call-backs, counted across the whole director. Anything a visit
  // leaves behind in either raises a number above the baseline.
  auto counts = [&] { return std::make_pair(director.getActionManager().size(), director.getScheduler().size()); };
  const auto leave = [&] {
    t.world.run(eng::Scene::create());  // somewhere with nothing of its own
    t.world.advance(0.1);
    return counts();
  };
  const auto baseline = leave();
  for (int visit = 0; visit < 25; ++visit) {
    t.world.run(SwipeMe::createScene());
    // Both pointers are renewed, as the table's helpers use its own copy while the test reads the
    // fixture's; the old ones belong to a scene that is gone.
    game = t.game = t.world.layerAs<SwipeMe>();
    // A weak pointer does not keep the layer alive, so it expires after leaving only if no action,
    // call-back or other owner still holds the layer.
    std::weak_ptr<eng::Node> layer = game->shared_from_this();
    t.lay({".....", ".....", ".....", ".....", "GG..."});
    t.swipe(t.boardMiddle(), t.boardMiddle() + eng::Vec2{100, 0});
    t.world.advance(0.3);  // leave during the burst, its pop-up, bubbles and ring
    // Makes sure the visit is left with an effect still on screen; without it the comparison could
    // pass with nothing in progress.
    ASSERT_NE(game->getChildByTag(22), nullptr);
    EXPECT_EQ(leave(), baseline) << "visit " << visit;
    EXPECT_TRUE(layer.expired()) << "visit " << visit;
  }
}
