// TouchMe from the keys: no cursor until a key is used; the first key only shows it, on the
// lowest object; it rides down with its object; Return or Space is the finger's tap on the
// aimed object's middle, with the same money, sounds and end as that tap.
#include <memory>

#include "touchme_world.h"

namespace {

constexpr int kKeysTibos = 11, kKeysTV = 1;

// What a tap left once its effects played out.
struct TapOutcome {
  float money;
  std::vector<std::string> effects;
  bool over;
  bool operator==(const TapOutcome&) const = default;
};

class TouchMeKeys : public ::testing::Test {
 protected:
  // A fresh game with one Tibos low in the middle and a television up to the right, the rest
  // of the panels empty (one runtime at a time).
  TouchMe* begin() {
    w.reset();
    w = std::make_unique<TouchMeWorld>();
    game = w->start();
    for (int n = 0; n < TouchMeRules::kPanels; ++n) w->clearPanel(n);
    const float W = game->screenSize.width, H = game->screenSize.height;
    tibos = w->place(0, kKeysTibos, {0.5f * W, 0.4f * H});
    tv = w->place(0, kKeysTV, {0.8f * W, 0.6f * H});
    return game;
  }
  void key(const char* name) { w->world.engine().keyPressed(name); }
  TapOutcome outcome() {
    w->frames(30);
    return {game->rules.money, TouchMeWorld::effects(), game->isGameOver};
  }
  std::unique_ptr<TouchMeWorld> w;
  TouchMe* game = nullptr;
  eng::Sprite* tibos = nullptr;
  eng::Sprite* tv = nullptr;
};

TEST_F(TouchMeKeys, NoCursorUntilAKeyAndTheFirstKeyOnlyShowsItOnTheLowestObject) {
  for (const char* first : {"Return", "Space", "Up", "D"}) {
    SCOPED_TRACE(first);
    begin();
    w->frames(10);
    EXPECT_EQ(game->cursor, nullptr);
    eng::audio().clearHistory();
    key(first);
    ASSERT_NE(game->cursor, nullptr);
    EXPECT_TRUE(game->cursor->isVisible());
    EXPECT_EQ(game->cursor->getPosition(), TouchMeWorld::screenPoint(tibos));
    EXPECT_EQ(game->rules.money, 0) << "nothing is tapped";
    EXPECT_TRUE(TouchMeWorld::effects().empty());
    w->frames(12);
    EXPECT_EQ(game->cursor->getPosition(), TouchMeWorld::screenPoint(tibos)) << "it rides down with its object";
  }
}

TEST_F(TouchMeKeys, APressIsTheFingersTapOnTheAimedObject) {
  struct Case {
    const char* name;
    std::vector<const char*> aimKeys;  // after the first key, which shows the cursor
    bool onTheTV;
  };
  const Case cases[] = {{"a Tibos earns its money", {}, false}, {"the television ends the game", {"Right"}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    begin();
    key("Up");
    for (const char* k : c.aimKeys) key(k);
    eng::audio().clearHistory();
    key("Return");
    const TapOutcome byKey = outcome();
    EXPECT_EQ(game->cursor->isVisible(), !c.onTheTV) << "no cursor once the game is over";

    begin();
    eng::audio().clearHistory();
    w->tapOn(c.onTheTV ? tv : tibos);
    const TapOutcome byFinger = outcome();
    EXPECT_EQ(byKey, byFinger);
    EXPECT_EQ(byKey.over, c.onTheTV);
    EXPECT_EQ(byKey.money, c.onTheTV ? 0 : 100);
  }
}

}  // namespace
