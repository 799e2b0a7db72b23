// Every text the room shows in its callout, at the scale it is shown with, stays inside the
// bubble's body and clear of the buttons shown with it, on each of the three screen classes.
#include <algorithm>

#include "app/chat_texts.h"
#include "home/room_messages.h"
#include "home_room.h"

namespace {

struct Shown {
  std::string text;
  float scale;
  CalloutButtons buttons;
};

// The room's own messages at their scales, then every chat line at scale 1: the questions with
// Yes and No, and the pages of long texts with the Ok button that comes with the last page.
std::vector<Shown> everyCalloutText() {
  std::vector<Shown> all;
  for (const RoomMessage& m : roomMessages::kAll) all.push_back({m.text, m.scale, m.buttons});
  for (const auto* list : {&chat::startingQuestions1(), &chat::startingQuestions2(), &chat::gladAnswersAskingToPlay(),
                           &chat::gladAnswersOfferingDrinks(), &chat::gladAnswersOfferingWords()})
    for (const std::string& text : *list) all.push_back({text, 1.0f, CalloutButtons::YesNo});
  for (const std::string& text : chat::gladAnswers()) all.push_back({text, 1.0f, CalloutButtons::None});
  for (const auto* list : {&chat::consolingReplies(), &chat::beautifulSayings()})
    for (const chat::CalloutPages& p : *list)
      for (const std::string* page : {&p.a, &p.b, &p.c})
        if (!page->empty()) all.push_back({*page, 1.0f, CalloutButtons::Ok});
  return all;
}

class CalloutFit : public ::testing::TestWithParam<eng::Size> {};

TEST_P(CalloutFit, EveryTextStaysInTheBubbleAndClearOfItsButtons) {
  HomeRoom::Setup setup;
  setup.world.frame = GetParam();
  HomeRoom h(setup);
  Home* room = h.start();
  const eng::Rect bubble = boxOnScreen(room->callout.calloutBubble);
  // The bubble's body is the picture's upper 78 %, below it the tail; the rim takes 3 % of the width.
  const float rim = 0.03f * bubble.size.width;
  const float left = bubble.minX() + rim, right = bubble.maxX() - rim;
  const float top = bubble.maxY() - rim, bottom = bubble.minY() + 0.22f * bubble.size.height + rim;

  for (const Shown& s : everyCalloutText()) {
    SCOPED_TRACE(testing::Message() << "\"" << s.text << "\" at " << s.scale);
    room->callout.calloutLabel->setScale(s.scale);
    room->callout.calloutLabel->setString(s.text);
    room->callout.calloutLabel->updateContent();
    const eng::Rect text = boxOnScreen(room->callout.calloutLabel);
    EXPECT_GE(text.minX(), left);
    EXPECT_LE(text.maxX(), right);
    EXPECT_LE(text.maxY(), top);
    EXPECT_GE(text.minY(), bottom);
    std::vector<eng::MenuItemImage*> buttons;
    if (s.buttons == CalloutButtons::YesNo) buttons = {room->callout.yesButton, room->callout.noButton};
    if (s.buttons == CalloutButtons::Ok) buttons = {room->callout.okButton};
    for (eng::MenuItemImage* button : buttons)
      EXPECT_FALSE(text.intersectsRect(boxOnScreen(button)))
          << "the text reaches down to y " << text.minY() << ", the button's top is at " << boxOnScreen(button).maxY();
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, CalloutFit,
                         ::testing::Values(eng::Size(320, 480), eng::Size(480, 800), eng::Size(800, 1280)),
                         [](const auto& info) {
                           return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

}  // namespace
