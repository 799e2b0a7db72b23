// Every text of the room's callout, in every language, sits in the bubble on every screen class:
// English as written; a translation wrapped at the bubble's width and no smaller than the plain
// messages' size (scale 1); the test language's longer texts inside the box too, at worst a
// little smaller. Each is laid out with the callout's own font and fitting.
#include <gtest/gtest.h>

#include "app/chat_texts.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "home/callout_text_fit.h"
#include "home/room_messages.h"
#include "support/game_world.h"
#include "support/languages.h"

namespace {

struct CalloutText {
  std::string text;
  float scale;
  bool buttons;  // Yes/No or Ok under it
};

std::vector<CalloutText> roomTexts() {
  std::vector<CalloutText> texts;
  for (const RoomMessage& m : roomMessages::kAll) texts.push_back({m.text, m.scale, m.buttons != CalloutButtons::None});
  for (const auto* list :
       {&chat::startingQuestions1(), &chat::startingQuestions2(), &chat::gladAnswers(),
        &chat::gladAnswersAskingToPlay(), &chat::gladAnswersOfferingDrinks(), &chat::gladAnswersOfferingWords()})
    for (const std::string& t : *list) texts.push_back({t, 1, list != &chat::gladAnswers()});
  for (const auto* list : {&chat::consolingReplies(), &chat::beautifulSayings()})
    for (const chat::CalloutPages& p : *list)
      for (const std::string* page : {&p.a, &p.b, &p.c})
        if (!page->empty()) texts.push_back({*page, 1, true});
  return texts;
}

TEST(CalloutLanguages, EveryTextSitsInTheBubbleInEveryLanguage) {
  for (eng::Size screen : {eng::Size(320, 480), eng::Size(480, 800), eng::Size(800, 1280)}) {
    GameWorld::Options o;
    o.frame = screen;
    GameWorld world(o);
    world.prepareResources();
    const eng::Size bubble = eng::Sprite::create("chat/callout_65.png")->getContentSize();
    const float yesHeight = eng::Sprite::create("buttons/btn_yes_flat.png")->getContentSize().height;
    ASSERT_GT(bubble.width, 0) << "the callout art is missing";
    const float fontSize = 20 * screen.width / 320;
    for (const std::string& language : testLanguages()) {
      ShownLanguage shown(language);
      ASSERT_TRUE(shown.ok()) << language;
      for (const CalloutText& c : roomTexts()) {
        const std::string text = eng::tr(c.text);
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << " " << language << ": " << text);
        const float bottom = c.buttons ? 0.32f * bubble.height + yesHeight / 2 : 0.12f * bubble.height;
        const eng::Size box = calloutFit::textBox(bubble, bottom);
        eng::Label* label = eng::Label::createWithTTF(text, "fonts/Handlee-Regular.ttf", fontSize);
        const calloutFit::Fit fit = calloutFit::fitText(box, c.scale, [label](float wrap) {
          label->setDimensions({wrap, 0});
          return label->getContentSize();
        });
        label->setDimensions({fit.wrapWidth, 0});
        const eng::Size size = label->getContentSize();
        ASSERT_GT(size.height, 0) << "the font is missing";
        if (language.empty()) {
          EXPECT_EQ(fit.scale, c.scale) << "English is shown as written";
          EXPECT_EQ(fit.wrapWidth, 0) << "English is shown as written";
        }
        EXPECT_GE(fit.scale, language == gameLanguage::kPseudoLanguage ? calloutFit::kSmallestScale : 1.0f);
        EXPECT_LE(size.height * fit.scale, box.height + 0.5f);
        // Wrapping breaks at spaces only: every word must fit the box's width by itself.
        if (fit.wrapWidth > 0) {
          size_t start = 0;
          for (size_t end = 0; end <= text.size(); ++end) {
            if (end < text.size() && text[end] != ' ' && text[end] != '\n') continue;
            label->setDimensions({});
            label->setString(text.substr(start, end - start));
            EXPECT_LE(label->getContentSize().width * fit.scale, box.width + 0.5f) << label->getString();
            start = end + 1;
          }
        }
      }
    }
  }
}

}  // namespace
