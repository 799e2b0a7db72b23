// The room as built: what sits where, on which layer, with which tag, and that it all fits on
// each of the three screen sizes.
#include <set>

#include "engine/host.h"
#include "engine/texture.h"
#include "face/face_effects.h"
#include "face/frame_lists.h"
#include "home/tray_and_shower.h"
#include "home_room.h"

namespace {

bool insideScreen(const eng::Rect& r, eng::Size screen) {
  const float slack = 1;  // rounding of half pixels
  return r.minX() >= -slack && r.minY() >= -slack && r.maxX() <= screen.width + slack &&
         r.maxY() <= screen.height + slack;
}

// Collects the picture names in a set, so two items with the same picture count once. A tray of
// five items gives a size of 5 only when all five pictures differ.
std::set<std::string> trayFiles(const TrayAndShower::TrayItems& items) {
  std::set<std::string> files;
  for (auto* item : items) files.insert(item->getFile());
  return files;
}

}  // namespace

TEST(HomeScene, LayerChildrenCarryTheirZOrderAndTag) {
  HomeRoom h;
  Home* room = h.start();
  ASSERT_NE(room, nullptr);
  // For these nine nodes the z order and the tag are the same number, so moving one to another
  // layer means changing both. The background and the sofa don't follow this and are checked after
  // the loop.
  struct Expect {
    eng::Node* node;
    int z, tag;
  } expected[] = {{room->bath.bathtubBack, 2, 2},       {room->face, 10, 10},
                  {room->trays.foodTray, 12, 12},       {room->trays.drinkTray, 13, 13},
                  {room->bath.shower, 14, 14},          {room->bath.bathtubFront, 15, 15},
                  {room->topBar.topMenu, 17, 17},       {room->chooser.gameMenu, 18, 18},
                  {room->callout.calloutMenu, 111, 111}};
  for (const auto& e : expected) {
    EXPECT_EQ(e.node->getParent(), room);
    EXPECT_EQ(e.node->getLocalZOrder(), e.z);
    EXPECT_EQ(e.node->getTag(), e.tag);
  }
  auto* background = room->getChildByTag<eng::Sprite>(0);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->getFile(), "bg/bg_home.jpg");
  EXPECT_EQ(room->sofa->getLocalZOrder(), 1);
  // The sofa can't be looked up by tag; code that needs it has to go through the room's own
  // pointer.
  EXPECT_EQ(room->sofa->getTag(), eng::Node::kNoTag);
}

TEST(HomeScene, FaceIsAssembledFromElevenPartsAndTwentyHiddenSpots) {
  HomeRoom h;
  Home* room = h.start();
  // The tags run from 1 to 10 while the z orders skip 2. That gap belongs to the dirt spots
  // checked below: they cover the ears (0) and the forehead (1) but stay under the mouth (3) and
  // the eyes (4 to 9).
  struct Part {
    eng::Sprite* sprite;
    const char* file;
    int z, tag;
  } parts[] = {
      {room->leftEar, "faces/left_ear.png", 0, 1},          {room->rightEar, "faces/right_ear.png", 0, 2},
      {room->forehead, "faces/forehead.png", 1, 3},         {room->mouth, "mouth/mouth_normal.png", 3, 4},
      {room->leftEyeWhite, "eyes/eye_longtrang.png", 4, 5}, {room->leftIris, "eyes/eye_longden.png", 5, 6},
      {room->leftEyelid, "eyes/eye_normal.png", 6, 7},      {room->rightEyeWhite, "eyes/eye_longtrang.png", 7, 8},
      {room->rightIris, "eyes/eye_longden.png", 8, 9},      {room->rightEyelid, "eyes/eye_normal.png", 9, 10}};
  for (const auto& p : parts) {
    // Compares pointers, so the room's member and the tagged child must be one and the same node,
    // not just two sprites with equal pictures.
    ASSERT_EQ(room->face->getChildByTag(p.tag), p.sprite) << p.file;
    EXPECT_EQ(p.sprite->getFile(), p.file);
    EXPECT_EQ(p.sprite->getLocalZOrder(), p.z);
  }
  EXPECT_EQ(room->face->getFile(), "faces/tibo_ro_face.png");
  // Both eyes use the same pictures; a horizontal scale of -1 mirrors them for the left one. The
  // lid must be flipped together with the white and share its position, or the two would not
  // match.
  EXPECT_EQ(room->leftEyeWhite->getScaleX(), -1);
  EXPECT_EQ(room->leftEyelid->getScaleX(), -1);
  EXPECT_EQ(room->leftEyelid->getPosition(), room->leftEyeWhite->getPosition());
  // The irises rest off the centre of their whites, by shares of the iris width. With a width of
  // 20 the left one sits 8 to the right, the right one 8 to the left and 9 down.
  const float iw = room->irisWidth;
  EXPECT_FLOAT_EQ(room->leftIrisHome.x, room->leftEyeWhite->getPositionX() + 0.4f * iw);
  EXPECT_FLOAT_EQ(room->rightIrisHome.x, room->rightEyeWhite->getPositionX() - 0.4f * iw);
  EXPECT_FLOAT_EQ(room->rightIrisHome.y, room->rightEyeWhite->getPositionY() - 0.45f * iw);

  // Spots use the negative tags -1 to -20, which keeps them apart from the parts' 1 to 10. They
  // exist from the start with opacity 0, so getting dirty needs no new nodes, only a change of
  // opacity.
  for (int tag = -1; tag >= -20; --tag) {
    auto* spot = room->face->getChildByTag<eng::Sprite>(tag);
    ASSERT_NE(spot, nullptr) << tag;
    EXPECT_EQ(spot->getOpacity(), 0);
    EXPECT_EQ(spot->getLocalZOrder(), 2);
    EXPECT_TRUE(spot->getFile() == "bathroom/dirt1.png" || spot->getFile() == "bathroom/dirt2.png");
    const eng::Vec2 p = spot->getPosition();
    // Positions are in the face's own space, with the lower bound included and the upper one not.
    // On a face of 200 by 300, x runs from 40 to just under 160 and y from 60 to just under 285.
    EXPECT_GE(p.x, 0.2f * room->faceSize.width);
    EXPECT_LT(p.x, 0.8f * room->faceSize.width);
    EXPECT_GE(p.y, 0.2f * room->faceSize.height);
    EXPECT_LT(p.y, 0.95f * room->faceSize.height);
  }
  // Ten tagged parts and twenty spots make 30; the eleventh part of the test's name is the face
  // itself. An extra child without a known tag would slip through both loops and show up only
  // here.
  EXPECT_EQ(room->face->getChildrenCount(), 30u);
}

TEST(HomeScene, StartsQuietWithPanelsAwayAndTheTopBarShown) {
  HomeRoom h;
  Home* room = h.start();
  const float H = room->screenSize.height;
  // The trays wait at negative heights, below the bottom edge, each by its own share of its
  // height: a tray 100 high rests at -75 for food and at -120 for drinks.
  EXPECT_LT(room->trays.foodTray->getPositionY(), 0);
  EXPECT_LT(room->trays.drinkTray->getPositionY(), 0);
  EXPECT_FLOAT_EQ(room->trays.foodTray->getPositionY(), -0.75f * room->trays.foodTray->getContentSize().height);
  EXPECT_FLOAT_EQ(room->trays.drinkTray->getPositionY(), -1.2f * room->trays.drinkTray->getContentSize().height);
  // The bath pieces are hidden by opacity alone and already stand in their places, which is why
  // the layout test can measure them without starting a bath.
  EXPECT_EQ(room->bath.bathtubBack->getOpacity(), 0);
  EXPECT_EQ(room->bath.bathtubFront->getOpacity(), 0);
  EXPECT_EQ(room->bath.shower->getOpacity(), 0);
  // Whether a menu is enabled and how opaque it is are separate states, so the chooser is checked
  // for both.
  EXPECT_FALSE(room->callout.calloutMenu->isEnabled());
  EXPECT_FALSE(room->chooser.gameMenu->isEnabled());
  EXPECT_EQ(room->chooser.gameMenu->getOpacity(), 0);
  EXPECT_EQ(room->topBar.topMenu->getPosition(), eng::Vec2(0, H));
  EXPECT_EQ(room->topBar.arrowButton->getScaleY(), 1);
  EXPECT_FALSE(room->callout.yesButton->isEnabled());
  EXPECT_FALSE(room->callout.okButton->isEnabled());
  // The label holds the greeting although the callout is closed and its kind is None. Text in the
  // label is therefore no sign that a message is being shown.
  EXPECT_EQ(room->callout.calloutLabel->getString(), "Hello! \nNice to meet you! :)");
  EXPECT_EQ(room->callout.kind, CalloutKind::None);
  EXPECT_EQ(room->reactions.punchCount, 0);
}

TEST(HomeScene, TraysHoldFiveDistinctItemsAndAFreshSetEachVisit) {
  HomeRoom h;
  Home* room = h.start();
  const auto foods = trayFiles(room->trays.foodItems);
  const auto drinks = trayFiles(room->trays.drinkItems);
  EXPECT_EQ(foods.size(), 5u);
  EXPECT_EQ(drinks.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    // Tags count from 1 while the array counts from 0, so the item at index 4 carries tag 5.
    EXPECT_EQ(room->trays.foodItems[k]->getTag(), k + 1);
    EXPECT_EQ(room->trays.drinkItems[k]->getParent(), room->trays.drinkTray);
    EXPECT_FLOAT_EQ(room->trays.drinkItems[k]->getPositionY(), room->trays.drinkRowY);
  }
  // The row is a share of the tray's height, measured inside the tray: in a tray 200 high, food
  // stands at 140 and drinks at 170.
  EXPECT_FLOAT_EQ(room->trays.foodRowY, 0.7f * room->trays.foodTray->getContentSize().height);
  EXPECT_FLOAT_EQ(room->trays.drinkRowY, 0.85f * room->trays.drinkTray->getContentSize().height);

  // Running a new scene replaces the room, so the old pointer isn't used past this line and the
  // new layer is fetched from the world. The second set is checked for five distinct pictures, not
  // compared with the first.
  h.world.run(Home::createScene());  // a new visit to the room draws again
  Home* again = h.world.layerAs<Home>();
  EXPECT_EQ(trayFiles(again->trays.foodItems).size(), 5u);
}

TEST(HomeScene, HandsTheHostTheReminder) {
  HomeRoom h;
  std::vector<eng::HostValue> seen;
  // The handler has to be added before start(), because the room makes this call while it starts.
  // The signature names a string and two ints with no result, hence the three values expected
  // below.
  eng::host().add("showLocalNotification", "(Ljava/lang/String;II)V", [&](const std::vector<eng::HostValue>& a) {
    seen = a;
    return eng::HostValue{};
  });
  h.start();
  // Stops the test if the call never came; indexing an empty vector below would be undefined.
  ASSERT_EQ(seen.size(), 3u);
  // std::get also checks the type: a value held as something else throws and fails the test.
  EXPECT_EQ(std::get<std::string>(seen[0]), "I miss you so much! :(");
  EXPECT_EQ(std::get<int>(seen[1]), 2);
  EXPECT_EQ(std::get<int>(seen[2]), 1);
}

// Every screen class: the pet, its sofa and every control the player needs are on screen.
class HomeLayout : public ::testing::TestWithParam<eng::Size> {};
namespace eng {
// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand in eng next
// to Size. A failing case is then printed as 480x800.
void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }
}  // namespace eng

TEST_P(HomeLayout, EverythingImportantIsOnScreen) {
  HomeRoom::Setup setup;
  // The frame size goes into the setup before HomeRoom is made from it, since the room is laid out
  // for the screen it starts on.
  setup.world.frame = GetParam();
  HomeRoom h(setup);
  Home* room = h.start();
  const eng::Size screen = GetParam();
  // The scale is 1 at a width of 320, 1.5 at 480 and 2.5 at 800.
  EXPECT_FLOAT_EQ(room->fontScale, screen.width / 320);

  // Only geometry is tested here: the callout, the chooser and the tub are hidden or disabled
  // right after the start, yet their boxes must already fit.
  std::vector<eng::Node*> visible = {room->face,
                                     room->sofa,
                                     room->leftEar,
                                     room->rightEar,
                                     room->bath.bathtubBack,
                                     room->bath.bathtubFront,
                                     room->callout.calloutBubble,
                                     room->callout.yesButton,
                                     room->callout.noButton,
                                     room->callout.okButton,
                                     room->topBar.arrowButton,
                                     room->topBar.chatButton,
                                     room->topBar.gamesButton,
                                     room->topBar.foodButton,
                                     room->topBar.drinkButton,
                                     room->topBar.showerButton,
                                     room->topBar.moodButton,
                                     room->chooser.closeButton};
  for (eng::MenuItemImage* icon : room->chooser.gameIcons) visible.push_back(icon);
  for (eng::Node* node : visible) {
    const eng::Rect r = boxOnScreen(node);
    EXPECT_TRUE(insideScreen(r, screen)) << eng::nodeClassName(node) << " at " << r.minX() << "," << r.minY() << " "
                                         << r.size.width << "x" << r.size.height;
  }
  // The shower's hose runs off the right edge by a twentieth of the picture; the head stays on.
  const eng::Rect shower = boxOnScreen(room->bath.shower);
  EXPECT_GE(shower.minX(), 0);
  // With a shower 200 wide the right edge may pass the screen by 10, plus 1 for rounding, while
  // the left 180 checked next must lie fully inside.
  EXPECT_LE(shower.maxX(), screen.width + 0.05f * shower.size.width + 1);
  EXPECT_TRUE(insideScreen({shower.minX(), shower.minY(), 0.9f * shower.size.width, shower.size.height}, screen));
  // The pet's face sits on the sofa, and the chooser's icons do not overlap each other.
  EXPECT_LE(boxOnScreen(room->sofa).minY(), room->faceY);
  // Starting j after i tests each pair once and never an icon against itself.
  for (size_t i = 0; i < room->chooser.gameIcons.size(); ++i)
    for (size_t j = i + 1; j < room->chooser.gameIcons.size(); ++j)
      EXPECT_FALSE(boxOnScreen(room->chooser.gameIcons[i]).intersectsRect(boxOnScreen(room->chooser.gameIcons[j])))
          << i << " " << j;

  // A shown tray rests on screen, and its items with it.
  room->trays.showFood();
  // Gives the tray time to finish sliding in; measured earlier, it would still be partly below the
  // edge.
  h.world.advance(0.5);
  EXPECT_TRUE(insideScreen(boxOnScreen(room->trays.foodTray), screen));
  for (auto* item : room->trays.foodItems) EXPECT_TRUE(insideScreen(boxOnScreen(item), screen));
  // The callout's text stays inside its bubble.
  const eng::Rect bubble = boxOnScreen(room->callout.calloutBubble);
  const eng::Rect text = boxOnScreen(room->callout.calloutLabel);
  EXPECT_LE(text.maxX(), bubble.maxX());
  EXPECT_GE(text.minY(), bubble.minY());
}

// The three sizes differ in shape as well as in scale (2:3, 3:5 and 5:8), so a place that fits by
// width alone can still fail by height.
INSTANTIATE_TEST_SUITE_P(ScreenClasses, HomeLayout,
                         ::testing::Values(eng::Size{320, 480}, eng::Size{480, 800}, eng::Size{800, 1280}),
                         [](const auto& info) {
                           // Test names allow only letters, digits and underscores. Without the
                           // cast to int, to_string would write the float 320 with a decimal
                           // point.
                           return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

// The room decodes every face picture (frames and effects) while it is built: a wink, a smile
// or a punch with its stars later reads no file in the middle of a frame.
TEST(HomeScene, FaceAnimationPicturesAreDecodedWhileTheRoomIsBuilt) {
  HomeRoom home;
  home.start();
  eng::TextureCache& cache = eng::textures();
  // Taken once the room is built. An equal count later means that every picture asked for since
  // then was already in the cache.
  const size_t decodedAtBuild = cache.decodeCount();
  frames::Files faces = frames::allFaceFiles();
  EXPECT_GT(faces.size(), 60u);
  for (const std::string& effect : faceeffects::effectPictures()) faces.push_back(effect);
  // Getting a picture doesn't prove that it was decoded early, so the count is compared again
  // after the loop.
  for (const std::string& file : faces) EXPECT_NE(cache.get(file), nullptr) << file;
  EXPECT_EQ(cache.decodeCount(), decodedAtBuild);
  home.world.advance(6.0);  // winks and smiles play
  home.tapAt(home.facePoint(0.5f, 0.55f));
  home.world.advance(2.0);  // the punch's eyes and mouth
  EXPECT_EQ(cache.decodeCount(), decodedAtBuild);
}

TEST(HomeScene, FontScaleFollowsTheScreenWidth) {
  // Width alone decides: 720 / 320 = 2.25, whatever the height.
  for (auto [size, scale] : {std::pair{eng::Size{320, 480}, 1.0f}, std::pair{eng::Size{720, 1280}, 2.25f}}) {
    HomeRoom::Setup setup;
    setup.world.frame = size;
    HomeRoom h(setup);
    EXPECT_FLOAT_EQ(h.start()->fontScale, scale);
  }
}
