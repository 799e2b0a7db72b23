// The living room: Tibos on the sofa and the parts of the room around it (its timers, the chat
// callout, the food and drink trays, the bathroom, the touch reactions, the top bar and the game
// chooser). The room scene builds the parts in the order the room relies on, hands each the
// stage and the face, and answers what each asks of the room by asking the others: no part
// holds another. Members are public so that tests and tools can look at the room as it plays.
#pragma once
#include <string>

#include "app/scene_layer.h"
#include "engine/geometry.h"
#include "face/pet_builder.h"
#include "home/food_trays.h"
#include "home/game_chooser.h"
#include "home/pet_reactions.h"
#include "home/pet_timers.h"
#include "home/room_bath.h"
#include "home/room_callout.h"
#include "home/room_keys.h"
#include "home/room_panels.h"
#include "home/room_stage.h"
#include "home/top_bar.h"

namespace eng {
class MenuItemImage;
class Sprite;
struct Touch;
}  // namespace eng
struct RoomMessage;

// The pet's face and its parts are the PetFace members (face, leftEar, ..., leftIrisHome).
class Home : public SceneLayer<Home>,
             public PetFace,
             private PetTimers::Room,
             private RoomBath::Room,
             private FoodTrays::Room,
             private PetReactions::Room,
             private RoomCallout::Room,
             private TopBar::Room,
             private GameChooser::Room,
             private RoomKeys::Room {
 public:
  Home();
  // A new room, told what opened it.
  static eng::Scene* createScene(const RoomOpening& opening = {});

  // Builds the whole room in the order the rest of the room relies on.
  bool init() override;
  // Installs the room's single-touch listener each time the room enters the stage.
  void onEnter() override;
  // Esc closes the rules card, else the open game chooser.
  void onBackKey() override;
  // The room's own keys: feeding, the shower and the pet (the keys part).
  void onKey(const std::string& name) override { keys.onKey(name); }

  // ---- the finger (home_touches.cpp) ----
  bool onTouchBegan(eng::Touch* touch);  // claims one finger; picks an item or the shower
  void onTouchMoved(eng::Touch* touch);  // eyes, drags, washing, tickles and caresses
  void onTouchEnded(eng::Touch* touch);  // taps (punch or tickle), releases, the end of a bath
  bool reactionRuns() const;             // a punch, cry, laugh or a settling drink is running

  // ---- rest (home_rest.cpp) ----
  void restoreNormalStatus();   // stops face reactions and puts the parts back at rest
  void returnNormalEmotion();   // rest, then the wink and smile timers again
  void longDenReturnInitPos();  // the irises go home; the wink timer re-arms

  // ---- panels and navigation (home_panels.cpp) ----
  void hideAllOthers(RoomPanel what);        // closes what may not stay open with `what`
  void openPanel(RoomPanel panel) override;  // the chooser, a tray or the bathroom
  void showGameMenu() { chooser.show(); }
  eng::MenuItemImage* gameIcon(const std::string& scene) const { return chooser.gameIcon(scene); }
  void showRulesCard(const std::string& scene) { chooser.showRulesCard(scene); }
  void closeRulesCard() { chooser.closeRulesCard(); }
  void say(const RoomMessage& message) override { callout.say(message); }

  // ---- layout (the screen's size and centre: SceneLayerBase) ----
  float fontScale = 1;
  float sofaY = 0, faceY = 0;

  // ---- the room's furniture (the pet's face: PetFace) ----
  eng::Sprite* sofa = nullptr;

  // ---- the parts ----
  PetTimers timers;        // winks, smiles, and the regular check for something to say
  RoomBath bath;           // the bathroom, the shower and the pet's dirt
  FoodTrays trays;         // the food and drink trays and feeding
  PetReactions reactions;  // punches, tickles and caresses
  RoomCallout callout;     // the speech bubble, its questions and the chat
  TopBar topBar;           // the bar of six buttons at the top
  GameChooser chooser;     // the mini-games, their rules cards and the settings row
  RoomKeys keys;           // the room's actions from keys and pad buttons

  // ---- the finger ----
  bool touchInProgress = false;  // one finger at a time

 private:
  void createTibos();  // the face and its eleven parts, then the dirt spots
  void initGame();     // seed, parts, the host reminder
  RoomStage stage();

  // PetTimers::Room
  bool calloutShows() const override;
  void getDirty() override;
  bool dirtyAndUnasked() const override;
  void askedAboutDirt() override;
  void forgetDirt() override;
  void nothingGoesOnAfterAGame() override;
  // RoomBath::Room, FoodTrays::Room, GameChooser::Room, PetReactions::Room
  void closeOthersFor(RoomPanel panel) override { hideAllOthers(panel); }
  void petToRest() override { returnNormalEmotion(); }
  void pickTakenAway() override { keys.letGo(); }
  // RoomCallout::Room
  void questionAsked() override;
  void showTopBar() override { topBar.show(); }
  void closeBathroomIfShown() override;
  // TopBar::Room
  void chatTapped() override { callout.onChat(); }
  void gamesTapped() override;
  void foodTapped() override { trays.toggleFood(); }
  void drinksTapped() override { trays.toggleDrinks(); }
  void showerTapped() override { bath.toggle(); }
  void moodTapped() override;
  void clearForTopBar() override;
  // RoomKeys::Room
  bool fingerPressed(eng::Touch* touch) override { return onTouchBegan(touch); }
  void fingerMovedTo(eng::Touch* touch) override { onTouchMoved(touch); }
  void fingerLifted(eng::Touch* touch) override { onTouchEnded(touch); }
  std::vector<eng::Rect> trayItemBoxes() const override { return trays.itemBoxesOnShownTray(); }
  bool showerHeadAt(eng::Vec2* where) const override;
};
