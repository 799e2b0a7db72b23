// The speech callout: hold times, every Yes and No by what the callout asked, long texts page
// by page, and the chat button.
#include <cstdlib>
#include <functional>
#include <set>

#include "home/room_messages.h"
#include "home_room.h"

namespace {

// Each test runs a freshly started room on simulated time: it puts a text into the callout
// directly or by a button, taps an answer, advances the clock past the fades and reads back the
// callout's kind, label and buttons. The table of answers shares one test body, while Yes to the
// opening question has its own test because the reply is drawn at random. Long texts travel
// through the static page strings of GameManager, which the tests write and the callout shows page
// by page. The last test needs no room and only compares message tables.
class HomeCallout : public ::testing::Test {
 protected:
  void SetUp() override { room = h.start(); }
  // Shows a question as the room would, remembering what it asks.
  void ask(CalloutKind kind) {
    // The kind is set after the text is shown, so nothing show leaves in it can replace the one
    // under test. The 0.4 s then outlasts the 0.35 s fade-in, and the buttons are ready for a tap.
    room->callout.show("A question?", CalloutButtons::YesNo, 1.0f);
    room->callout.kind = kind;
    h.world.advance(0.4);
  }
  // An exact comparison: the bar counts as shown only at rest at the screen's height. A bar still
  // sliding counts as hidden, so advance the clock past the slide before asking.
  bool topBarShown() const { return room->topBar.topMenu->getPositionY() == room->screenSize.height; }
  HomeRoom h;
  Home* room = nullptr;
};

// One row of the answers table. The kind afterwards is checked straight after the tap, the other
// two results once the fades are over. The last field takes the room as an argument because no
// room exists yet when the table is built.
struct Answer {
  const char* name;
  CalloutKind kind;
  bool yes;
  CalloutKind kindAfter;
  bool calloutStays;  // a new text follows in the bubble
  std::function<bool(Home*)> opened;
};
// Google Test finds this by argument lookup, so it must stay in the namespace of Answer. It makes
// a failing row print its name instead of the struct's raw bytes.
void PrintTo(const Answer& a, std::ostream* os) { *os << a.name; }

// Only the sign counts, so a tray still sliding in is already up; one put away rests at 0 or
// below.
bool trayUp(eng::Sprite* tray) { return tray->getPositionY() > 0; }

// HomeCallout already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class HomeCalloutAnswers : public HomeCallout, public ::testing::WithParamInterface<Answer> {};

}  // namespace

TEST_F(HomeCallout, AQuestionWaitsFifteenSecondsAndAMessageTwoAndAHalf) {
  room->callout.show("Question?", CalloutButtons::YesNo, 1.0f);
  h.world.advance(0.4);
  EXPECT_FALSE(topBarShown());  // a question puts the bar away
  // With the 0.4 s above this is 15.25 s after the show, just short of 0.35 s of fading in plus 15
  // s of holding. The next step reaches 15.45 s, just past it.
  h.world.advance(15 - 0.15);
  EXPECT_TRUE(room->callout.calloutMenu->isEnabled());
  h.world.advance(0.2);
  EXPECT_FALSE(room->callout.calloutMenu->isEnabled());
  EXPECT_FALSE(topBarShown());  // a question going away leaves the bar up

  room->callout.show("Message", CalloutButtons::None, 1.0f);
  EXPECT_FALSE(room->callout.yesButton->isEnabled());
  EXPECT_FALSE(room->callout.okButton->isEnabled());
  // A plain message ends at 0.35 + 2.5 = 2.85 s; the checks fall at 2.75 s and 2.95 s.
  h.world.advance(0.35 + 2.5 - 0.1);
  EXPECT_TRUE(room->callout.calloutMenu->isEnabled());
  h.world.advance(0.2);
  EXPECT_FALSE(room->callout.calloutMenu->isEnabled());
  h.world.advance(0.4);
  EXPECT_TRUE(topBarShown());  // and the top bar slides back in
  EXPECT_EQ(room->topBar.arrowButton->getScaleY(), -1);
}

TEST_F(HomeCallout, ANewTextRestartsTheHoldWithoutFadingAgain) {
  room->callout.show("First?", CalloutButtons::YesNo, 1.0f);
  h.world.advance(10);
  room->callout.show("Second?", CalloutButtons::YesNo, 1.25f);
  EXPECT_EQ(room->callout.calloutMenu->getOpacity(), 255);
  // The first question's hold would have run out about 5 s into this wait. The second text is
  // already opaque, so its 15 s start at once with no fade-in added: still there at 14.9 s, gone
  // at 15.1 s.
  h.world.advance(14.9);
  EXPECT_EQ(h.calloutText(), "Second?");
  EXPECT_FLOAT_EQ(room->callout.calloutLabel->getScale(), 1.25f);
  h.world.advance(0.2);
  EXPECT_EQ(h.calloutText(), "");
}

TEST_F(HomeCallout, TheTextFadesInAndOutWithItsBubble) {
  room->callout.show("Question?", CalloutButtons::YesNo, 1.0f);
  h.world.advance(0.3);  // the text's own fade is over, the bubble's not yet
  const uint8_t bubble = room->callout.calloutBubble->getDisplayedOpacity();
  EXPECT_LT(bubble, 255);
  EXPECT_LE(room->callout.calloutLabel->getDisplayedOpacity(), bubble);
  h.world.advance(0.2);
  EXPECT_EQ(room->callout.calloutLabel->getDisplayedOpacity(), 255);
  room->callout.hide();
  h.world.advance(0.1);
  // Strictly less: the text must fade on its own as well as with the bubble. A label that merely
  // took over the bubble's opacity would be equal and fail.
  EXPECT_LT(room->callout.calloutLabel->getDisplayedOpacity(), room->callout.calloutBubble->getDisplayedOpacity());
}

TEST_F(HomeCallout, AQuestionPutsTheTraysAway) {
  room->trays.showFood();
  h.world.advance(0.4);
  ask(CalloutKind::Hungry);
  EXPECT_FALSE(trayUp(room->trays.foodTray));
  EXPECT_TRUE(room->callout.yesButton->isEnabled());
  EXPECT_TRUE(room->callout.noButton->isEnabled());
  EXPECT_FALSE(room->callout.okButton->isEnabled());
}

TEST_P(HomeCalloutAnswers, DoesWhatTheQuestionAsked) {
  const Answer a = GetParam();
  ask(a.kind);
  h.tapOn(a.yes ? room->callout.yesButton : room->callout.noButton);
  EXPECT_TRUE(HomeRoom::played("sounds/touches/menu-selection-2.mp3"));
  // Read before any time passes, so the tap itself has to settle the kind, not the end of a fade.
  EXPECT_EQ(room->callout.kind, a.kindAfter);
  // Long enough for slides to end, since several rows compare the bar's resting height exactly,
  // and short enough that a long text still shows its first page.
  h.world.advance(0.45);
  EXPECT_EQ(room->callout.calloutMenu->isEnabled(), a.calloutStays);
  EXPECT_TRUE(a.opened(room));
}

// No to a question of a known kind brings the top bar back to the screen's height, while No to a
// plain one leaves it above the edge. No to the opening question keeps its kind and puts a long
// text in the bubble. The names become parts of test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryAnswer, HomeCalloutAnswers,
    ::testing::Values(
        Answer{"YesPlain", CalloutKind::None, true, CalloutKind::None, false,
               [](Home* r) { return !r->chooser.gameMenu->isEnabled(); }},
        Answer{"NoPlain", CalloutKind::None, false, CalloutKind::None, false,
               [](Home* r) { return r->topBar.topMenu->getPositionY() > r->screenSize.height; }},
        Answer{"YesGame", CalloutKind::PlayGame, true, CalloutKind::None, false,
               [](Home* r) { return r->chooser.gameMenu->isEnabled(); }},
        Answer{"YesFood", CalloutKind::Hungry, true, CalloutKind::None, false,
               [](Home* r) { return trayUp(r->trays.foodTray); }},
        Answer{"YesDrink", CalloutKind::Drink, true, CalloutKind::None, false,
               [](Home* r) { return trayUp(r->trays.drinkTray); }},
        Answer{"YesShower", CalloutKind::Shower, true, CalloutKind::None, false,
               [](Home* r) { return r->bath.bathtubBack->getOpacity() == 255; }},
        Answer{"YesWords", CalloutKind::BeautifulWords, true, CalloutKind::None, true,
               [](Home* r) { return r->callout.calloutLabel->getString() == GameManager::msgCallout_PartA; }},
        Answer{"NoChat", CalloutKind::ChatOpening, false, CalloutKind::ChatOpening, true,
               [](Home* r) { return r->callout.calloutLabel->getString() == GameManager::msgCallout_PartA; }},
        Answer{"NoGame", CalloutKind::PlayGame, false, CalloutKind::None, false,
               [](Home* r) {
                 return !r->chooser.gameMenu->isEnabled() && r->topBar.topMenu->getPositionY() == r->screenSize.height;
               }},
        Answer{"NoFood", CalloutKind::Hungry, false, CalloutKind::None, false,
               [](Home* r) {
                 return !trayUp(r->trays.foodTray) && r->topBar.topMenu->getPositionY() == r->screenSize.height;
               }},
        Answer{"NoDrink", CalloutKind::Drink, false, CalloutKind::None, false,
               [](Home* r) {
                 return !trayUp(r->trays.drinkTray) && r->topBar.topMenu->getPositionY() == r->screenSize.height;
               }},
        Answer{"NoShower", CalloutKind::Shower, false, CalloutKind::None, false,
               [](Home* r) {
                 return r->bath.bathtubBack->getOpacity() == 0 &&
                        r->topBar.topMenu->getPositionY() == r->screenSize.height;
               }},
        Answer{"NoWords", CalloutKind::BeautifulWords, false, CalloutKind::None, false,
               [](Home* r) { return r->topBar.topMenu->getPositionY() == r->screenSize.height; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeCallout, YesToTheOpeningQuestionAnswersInFourWays) {
  struct Reply {
    CalloutKind kind;
    bool asks;
    // A function rather than a string, so that any random draw it makes comes after the seeding in
    // the loop.
    std::string (*text)();
  };
  // The order matters: the index is the remainder of the first draw by 4, so a draw of 6 means row
  // 2, the drinks.
  const Reply replies[4] = {{CalloutKind::None, false, &GameManager::getMsgWhenSayYes},
                            {CalloutKind::PlayGame, true, &GameManager::getMsgWhenSayYesAndAskPlayGame},
                            {CalloutKind::Drink, true, &GameManager::getMsgWhenSayYesAndAskDrinks},
                            {CalloutKind::BeautifulWords, true, &GameManager::getMsgWhenSayYesAndAskBeautifulWords}};
  std::set<long> seen;
  // Seeds are tried until each of the four replies has come up, 63 at most; the count after the
  // loop fails if one never did.
  for (long seed = 1; seed < 64 && seen.size() < 4; ++seed) {
    // The reply the generator will choose from this seed, and its text.
    srand48(seed);
    const long r = lrand48() % 4;
    // Must directly follow the draw of r, so that both draws come in the order the button makes
    // them after the same seed.
    const std::string expected = replies[r].text();
    ask(CalloutKind::ChatOpening);
    const eng::Vec2 yes = HomeRoom::screenPoint(room->callout.yesButton);
    h.world.down(yes.x, yes.y);
    h.world.advance(0.02);
    srand48(seed);  // right before the button fires, so no timer draws in between
    h.world.up(yes.x, yes.y);
    EXPECT_EQ(room->callout.kind, replies[r].kind) << seed;
    EXPECT_EQ(h.calloutText(), expected) << seed;
    EXPECT_EQ(room->callout.yesButton->isEnabled(), replies[r].asks) << seed;
    seen.insert(r);
    // Clears the bubble away so that the next seed starts from a fresh question.
    room->callout.hide();
    h.world.advance(0.4);
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(HomeCallout, LongTextsComePageByPageWithOkOnTheLast) {
  GameManager::msgCallout_PartA = "page one";
  GameManager::msgCallout_PartB = "..page two";
  GameManager::msgCallout_PartC = "..page three";
  ask(CalloutKind::None);
  room->callout.showLongText();
  // Checked with no time passed: the Yes of the question before must not be tappable while the
  // bubble changes over to the long text.
  EXPECT_FALSE(room->callout.yesButton->isEnabled());
  h.world.advance(0.45);
  EXPECT_EQ(room->callout.calloutLabel->getString(), "page one");
  EXPECT_FALSE(room->callout.okButton->isEnabled());
  // From 0.45 s this leads to 3.6 s and then 6.75 s, each time the same distance into the next
  // page, so both checks fall while a page is held.
  h.world.advance(3.15);  // 2.5 s per page and 0.65 s of fading between
  EXPECT_EQ(room->callout.calloutLabel->getString(), "..page two");
  EXPECT_FALSE(room->callout.okButton->isEnabled());
  h.world.advance(3.15);
  EXPECT_EQ(room->callout.calloutLabel->getString(), "..page three");
  EXPECT_TRUE(room->callout.okButton->isEnabled());
  h.tapOn(room->callout.okButton);
  h.world.advance(0.4);
  EXPECT_FALSE(room->callout.calloutMenu->isEnabled());
}

TEST_F(HomeCallout, AOnePageTextBringsOkAtOnce) {
  GameManager::msgCallout_PartA = "just this";
  // These strings are static and can outlast a test. Emptying both makes the first page the last
  // one, which is the page that gets Ok.
  GameManager::msgCallout_PartB.clear();
  GameManager::msgCallout_PartC.clear();
  ask(CalloutKind::None);
  room->callout.showLongText();
  h.world.advance(0.45);
  EXPECT_EQ(room->callout.calloutLabel->getString(), "just this");
  EXPECT_TRUE(room->callout.okButton->isEnabled());
}

TEST_F(HomeCallout, TheChatButtonAsksTheFirstQuestionOnceThenTheOthers) {
  const std::set<std::string> first = {"Hmmm... :) \nHow are you, good?", "Have you a wonderful day?",
                                       "How are you feeling, good?"};
  const std::set<std::string> later = {"What now? Are you okay?", "What now? Are you \nhappy with your life?",
                                       "What now? \nIs everything ok?"};
  // The button is tapped instead of calling ask, because here the room itself must choose the text
  // and set the kind.
  h.tapOn(room->topBar.chatButton);
  EXPECT_TRUE(room->callout.chatStarted);
  EXPECT_FALSE(GameManager::isFirstChatting);
  EXPECT_EQ(room->callout.kind, CalloutKind::ChatOpening);
  // The text is picked from several, so the test checks membership in the set and prints the text
  // if it is in neither wording.
  EXPECT_EQ(first.count(h.calloutText()), 1u) << h.calloutText();
  // While the question waits its bubble covers the arrow tab; unanswered, it goes after 15 s
  // and the arrow brings the bar back.
  h.world.advance(15.4);
  EXPECT_FALSE(topBarShown());
  h.tapOn(room->topBar.arrowButton);
  h.world.advance(0.4);
  // An assertion that stops the test: the chat button sits in this bar, and with the bar away the
  // next tap would miss it.
  ASSERT_TRUE(topBarShown());
  h.tapOn(room->topBar.chatButton);
  EXPECT_EQ(later.count(h.calloutText()), 1u) << h.calloutText();
  EXPECT_EQ(room->callout.kind, CalloutKind::ChatOpening);
}

// A text that asks something shows Yes and No, and one that asks nothing shows no button, so a
// question is never left without its answers and a plain message never waits 15 s.
TEST(RoomMessages, EveryQuestionHasYesAndNoAndEveryPlainTextNone) {
  // What a message asks and which buttons it shows are separate fields, so a new row can set one
  // and forget the other. A row with Ok fails too, since neither case allows it.
  for (const RoomMessage& m : roomMessages::kAll)
    EXPECT_EQ(m.buttons, m.asks == CalloutKind::None ? CalloutButtons::None : CalloutButtons::YesNo) << m.text;
  for (const ChatReply& reply : roomMessages::kChatReplies)
    EXPECT_EQ(reply.buttons, reply.asks == CalloutKind::None ? CalloutButtons::None : CalloutButtons::YesNo);
}
