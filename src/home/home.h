// The living room: Tibos on the sofa, its timers and needs, the chat callout, the food and
// drink trays, the bathroom, the touch reactions and the menus that lead elsewhere.
// Members are public so that tests and tools can look at the room as it plays.
#pragma once
#include <sys/time.h>

#include <array>
#include <string>
#include <vector>

#include "app/scene_layer.h"
#include "engine/geometry.h"
#include "face/pet_builder.h"
#include "home/callout_kinds.h"
#include "home/home_settings_row.h"
#include "home/pet_timers.h"
#include "home/room_bath.h"
#include "home/room_panels.h"
#include "home/room_stage.h"

namespace eng {
class Scene;
class Sprite;
class Menu;
class MenuItemImage;
class Label;
struct Touch;
}  // namespace eng
struct ChatReply;
struct RoomMessage;
class RulesCard;

// The pet's face and its parts are the PetFace members (face, leftEar, ..., leftIrisHome).
class Home : public SceneLayer<Home>, public PetFace, private PetTimers::Room, private RoomBath::Room {
 public:
  Home();

  // Builds the whole room in the order the rest of the room relies on.
  bool init() override;
  // Installs the room's single-touch listener each time the room enters the stage.
  void onEnter() override;

  // ---- construction ----
  void createTibos();             // the face and its eleven parts, then the dirt spots
  void initGame();                // seed, flags, panels, menus, the host reminder
  void createCalloutMenu();       // the speech bubble, its label and Yes/No/Ok
  void createFoodTrayMenu();      // the food tray below the screen with five distinct foods
  void createDrinkingTrayMenu();  // the same for drinks
  void createTopMenu();           // the top bar with its arrow tab and six buttons
  void createGameMenu();          // the full-screen game chooser, hidden

  // ---- rest ----
  void restoreNormalStatus();   // stops face reactions and puts the parts back at rest
  void returnNormalEmotion();   // rest, then the wink and smile timers again
  void longDenReturnInitPos();  // the irises go home; the wink timer re-arms

  // ---- callout ----
  // Shows a text with its buttons (held 15 s with buttons, else 2.5 s).
  void tibosShowCallout(const std::string& text, CalloutButtons buttons, float scale);
  void say(const RoomMessage& message) override;  // the message's text, buttons and scale; calloutKind is what it asks
  void calloutButtonsActives(bool yesNo, bool ok);  // which callout buttons show
  void tibosHideCallout();                          // fades the bubble out and disables it
  void tibosShowLongCallout();                      // pages A, B and C of GameManager in turn
  void showCalloutPageA();                          // a page step of the long text; Ok comes up with the last page
  void showCalloutPageB();
  void showCalloutPageC();
  void onYes();                             // the Yes button: what it does depends on calloutKind
  void answerChat(const ChatReply& reply);  // a reply to Yes after the chat's opening question
  void onNo();                              // the No button: comfort after the opening question, else closes
  void onOk();                              // the Ok button: closes the callout
  void onChat();                            // the chat button of the top bar: the opening question
  bool calloutTakesTouch(const eng::Touch* touch) const;  // the touch lands on the drawn bubble

  // ---- feeding and drinking ----
  void showFoodTrayMenu();      // refills the food tray and slides it up
  void showDrinkingTrayMenu();  // refills the drink tray and slides it up
  void hideFoodTrayMenu();      // empties the food tray and slides it below the screen
  void hideDrinkingTrayMenu();  // the same for the drink tray
  void chkFoodTray();           // after a release: thanks and closes when all is eaten, else closes in 7 s
  void chkDrinkingTray();       // the same for drinks; ends the settling of a drink
  void eatingFinished();        // the chewing is over
  void onFoodButton();          // toggles the food tray
  void onDrinkButton();         // toggles the drink tray

  // ---- bathing (the bath part) ----
  void showBathroom() { bath.show(); }      // Yes to the shower question
  void onShowerButton() { bath.toggle(); }  // the top bar's shower button

  // ---- touch reactions ----
  bool onTouchBegan(eng::Touch* touch);  // claims one finger; picks an item or the shower
  void onTouchMoved(eng::Touch* touch);  // eyes, drags, washing, tickles and caresses
  void onTouchEnded(eng::Touch* touch);  // taps (punch or tickle), releases, the end of a bath
  void puchPainAnimation(eng::Vec2 p);   // the punch: pain, knock, rolling eyes, stars
  void puchPainFinished();               // the punch mouth animation has ended
  void tibosLaugh();                     // tickled ears
  void tibosCaressing();                 // a stroke on the face
  void tibosCrying();                    // after the fourth punch
  void tibosSayNo();                     // after the second punch
  void tibosSpeaking(int times);         // the mouth says something `times` times
  bool reactionRuns() const;             // a punch, cry, laugh or a settling drink is running

  // ---- menus and navigation ----
  void showTopMenu();                         // the bar slides down (trays and callout go away)
  void hideTopMenu();                         // the bar slides up, leaving its arrow tab
  void showGameMenu();                        // the game chooser fades in over the room
  void hideGameMenu();                        // the chooser's close button: an advertisement, then the chooser fades
  void hideAllOthers(RoomPanel what);         // closes what may not stay open with `what`
  void onArrow();                             // toggles the top bar by where it is now
  void onGamesButton();                       // opens the game chooser
  void onMoodButton();                        // leaves for the diary
  void onGameIcon(const std::string& scene);  // leaves for a mini-game
  bool topMenuHidden() const;                 // the bar is above its shown place
  eng::MenuItemImage* gameIcon(const std::string& scene) const;  // the chooser icon of a game, or null

  // ---- rules cards (home_rules_cards.cpp) ----
  void onBackKey() override;                         // closes the rules card, else the open game chooser
  void addRulesBadges();                             // a "?" at the top right corner of every game's tile
  void onGameTile(const std::string& scene);         // the game, or its rules card until the card was played
  void showRulesCard(const std::string& scene);      // the game's card over the chooser
  void closeRulesCard();                             // back to the chooser
  void playFromRulesCard(const std::string& scene);  // the card counts as seen; the game opens as from its tile

  // ---- layout (the screen's size and centre: SceneLayerBase) ----
  float fontScale = 1;
  float sofaY = 0, faceY = 0;

  // ---- the room's furniture (the pet's face: PetFace) ----
  eng::Sprite* sofa = nullptr;

  // ---- the parts ----
  PetTimers timers;  // winks, smiles, and the regular check for something to say
  RoomBath bath;     // the bathroom, the shower and the pet's dirt

  // ---- callout ----
  eng::Menu* calloutMenu = nullptr;
  eng::Label* calloutLabel = nullptr;
  eng::Sprite* calloutBubble = nullptr;  // takes the touches on its drawn body and tail
  eng::MenuItemImage* yesButton = nullptr;
  eng::MenuItemImage* noButton = nullptr;
  eng::MenuItemImage* okButton = nullptr;

  // ---- menus ----
  eng::Menu* topMenu = nullptr;
  eng::MenuItemImage* arrowButton = nullptr;
  eng::MenuItemImage* chatButton = nullptr;
  eng::MenuItemImage* gamesButton = nullptr;
  eng::MenuItemImage* foodButton = nullptr;
  eng::MenuItemImage* drinkButton = nullptr;
  eng::MenuItemImage* showerButton = nullptr;
  eng::MenuItemImage* moodButton = nullptr;
  float chatButtonHeight = 0;
  eng::Menu* gameMenu = nullptr;
  eng::MenuItemImage* closeButton = nullptr;
  std::vector<eng::MenuItemImage*> gameIcons;    // one per mini-game, in the game table's order
  std::vector<eng::MenuItemImage*> rulesBadges;  // the "?" of each tile, in the same order
  RulesCard* rulesCard = nullptr;                // the rules card shown, or null
  SettingsRow settingsRow;                       // sound, music, fullscreen, keys, About and records

  // ---- trays ----
  eng::Sprite* foodTray = nullptr;
  eng::Sprite* drinkTray = nullptr;
  std::array<eng::Sprite*, 5> foodItems{};
  std::array<eng::Sprite*, 5> drinkItems{};
  float foodRowY = 0, drinkRowY = 0;

  // ---- state ----
  bool touchInProgress = false;
  bool punchedThisTouch = false, caressedThisTouch = false;
  bool isPunching = false, isCrying = false, isLaughing = false;
  int punchCount = 0;
  bool foodPicked = false, drinkPicked = false;
  bool drinkSettling = false;
  timeval touchStartTime{};
  eng::Vec2 touchStartPos;
  bool chatStarted = false;
  CalloutKind calloutKind = CalloutKind::None;  // what the callout on show asks

 private:
  RoomStage stage() const;
  void fillTray(eng::Sprite* tray, std::array<eng::Sprite*, 5>& items, float rowY, bool drinks);

  // PetTimers::Room
  bool calloutShows() const override;
  void getDirty() override;
  bool dirtyAndUnasked() const override;
  void askedAboutDirt() override;
  void forgetDirt() override;
  void nothingGoesOnAfterAGame() override;
  // RoomBath::Room
  void closeOthersFor(RoomPanel panel) override;
  void petToRest() override;
};
