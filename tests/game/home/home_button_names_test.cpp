// The room's icon buttons have names: each of the top bar's six buttons and each icon of the
// chooser's settings row shows its own under a resting pointer; the chooser covers the top bar.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "desktop/replay_player.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/menu.h"
#include "engine/tooltip.h"
#include "home_room.h"

namespace {

class HomeButtonNames : public ::testing::Test {
 protected:
  void SetUp() override { room = h.start(); }
  // The pointer resting on a node's middle, as a replay's hover line hands it to the game.
  void restOn(const eng::Node* node, double seconds = 0.6) {
    eng::ReplayEvent e;
    e.kind = eng::ReplayEvent::Hover;
    e.point = HomeRoom::screenPoint(node);
    desktop::deliverInput(h.world.engine(), e);
    h.world.advance(seconds);
  }
  // The tooltip on the running scene, or "".
  std::string shownName() {
    for (const auto& child : eng::director().getRunningScene()->getChildren())
      if (auto* tip = dynamic_cast<eng::Tooltip*>(child.get())) return tip->text();
    return "";
  }
  HomeRoom h;
  Home* room = nullptr;
};

TEST_F(HomeButtonNames, EachTopBarButtonShowsItsOwnName) {
  const eng::MenuItemImage* bar[] = {room->topBar.chatButton,  room->topBar.gamesButton,  room->topBar.foodButton,
                                     room->topBar.drinkButton, room->topBar.showerButton, room->topBar.moodButton};
  std::set<std::string> names;
  for (const eng::MenuItemImage* button : bar) {
    restOn(button);
    EXPECT_TRUE(button->isHovered());
    EXPECT_EQ(shownName(), button->buttonName());
    EXPECT_FALSE(button->buttonName().empty());
    names.insert(button->buttonName());
  }
  EXPECT_EQ(names.size(), std::size(bar)) << "six different names";
  EXPECT_EQ(room->topBar.gamesButton->buttonName(), "Games");
}

TEST_F(HomeButtonNames, EachSettingsRowIconShowsItsOwnNameAndTheChooserCoversTheBar) {
  room->showGameMenu();
  h.world.advance(0.4);
  std::set<std::string> names;
  for (int b = 0; b < SettingsRow::kButtons; ++b) {
    const eng::MenuItemImage* button = room->chooser.settingsRow.button(SettingsRow::Button(b));
    restOn(button);
    EXPECT_EQ(shownName(), button->buttonName()) << b;
    names.insert(button->buttonName());
  }
  EXPECT_EQ(names.size(), size_t(SettingsRow::kButtons));
  restOn(room->topBar.gamesButton);
  EXPECT_FALSE(room->topBar.gamesButton->isHovered()) << "under the chooser's dimmer";
  EXPECT_EQ(shownName(), "");
}

TEST(HomeButtonNamesUnderTheCallout, TheBubbleCoversTheTopBarUnderIt) {
  HomeRoom::Setup first;
  first.lastStartAt = -1;  // a first start: the greeting's bubble hangs over the top bar
  HomeRoom h(first);
  Home* room = h.start();
  h.world.advance(0.5);
  ASSERT_TRUE(room->callout.calloutMenu->isEnabled());
  const eng::Vec2 games = HomeRoom::screenPoint(room->topBar.gamesButton);
  eng::Touch there;
  there.location = games;
  ASSERT_TRUE(room->callout.takesTouch(&there)) << "the games button lies under the bubble";
  eng::ReplayEvent e;
  e.kind = eng::ReplayEvent::Hover;
  e.point = games;
  desktop::deliverInput(h.world.engine(), e);
  EXPECT_FALSE(room->topBar.gamesButton->isHovered());
}

}  // namespace
