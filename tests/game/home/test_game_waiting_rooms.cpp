// The mini-games' waiting rooms: their name on the common background and a home button that
// goes back to the room with the signal that a game has just been played. A game's own play
// scene takes the place of its waiting room, and its tests the place of these.
#include "engine/director.h"
#include "engine/label.h"
#include "games/rescueme/RescueMe.h"
#include "home_room.h"

namespace {

struct WaitingRoom {
  const char* name;
  eng::Scene* (*create)();
};
void PrintTo(const WaitingRoom& w, std::ostream* os) { *os << w.name; }

class GameWaitingRooms : public ::testing::TestWithParam<WaitingRoom> {};

// The first node of the kind below `node`, depth first.
template <class T>
T* find(eng::Node* node) {
  for (const auto& child : node->getChildren()) {
    if (auto* hit = dynamic_cast<T*>(child.get())) return hit;
    if (auto* deeper = find<T>(child.get())) return deeper;
  }
  return nullptr;
}

}  // namespace

TEST_P(GameWaitingRooms, ShowTheirNameAndLeadHome) {
  const WaitingRoom w = GetParam();
  HomeRoom h;
  h.world.run(w.create());
  eng::Node* layer = h.world.layer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(eng::nodeClassName(layer), w.name);
  auto* background = layer->getChildByTag<eng::Sprite>(0);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->getFile(), "bg/bg_common.jpg");
  auto* title = find<eng::Label>(layer);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), w.name);

  auto* home = find<eng::MenuItemImage>(layer);
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->getNormalImage()->getFile(), "games/common/btn_home.png");
  EXPECT_EQ(home->getSelectedImage()->getFile(), "games/common/btn_home_tapped.png");
  h.tapOn(home);
  EXPECT_TRUE(GameManager::justFinishedPlayingGame);
  h.world.advance(0.45);
  EXPECT_EQ(eng::nodeClassName(h.world.layer()), w.name);
  h.world.advance(0.1);
  EXPECT_EQ(eng::nodeClassName(h.world.layer()), "Home");
}

INSTANTIATE_TEST_SUITE_P(StillWaiting, GameWaitingRooms,
                         ::testing::Values(WaitingRoom{"RescueMe", &RescueMe::createScene}),
                         [](const auto& info) { return std::string(info.param.name); });
