// Every chat page fits the callout bubble: the text starts at 0.075 of the bubble's width and at
// 0.9 of its height, and must stay left of the right margin and above the Yes and No buttons.
#include <gtest/gtest.h>

#include "app/chat_texts.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "support/game_world.h"

namespace {

// The room's text box inside the bubble, for one screen.
struct TextBox {
  float width, height, fontSize;
};

TextBox textBoxFor(eng::Size screen) {
  eng::Sprite* bubble = eng::Sprite::create("chat/callout_65.png");
  eng::Sprite* yes = eng::Sprite::create("buttons/btn_yes_flat.png");
  eng::Size b = bubble->getContentSize();
  float left = 0.075f * b.width, right = b.width - 0.075f * b.width;  // the same margin on both sides
  float top = 0.9f * b.height;
  float buttonsTop = 0.5f * b.height - 0.18f * b.height + yes->getContentSize().height / 2;
  return {right - left, top - buttonsTop, 20 * screen.width / 320};
}

std::vector<std::string> allPages() {
  std::vector<std::string> pages;
  for (const auto* list :
       {&chat::startingQuestions1(), &chat::startingQuestions2(), &chat::gladAnswers(),
        &chat::gladAnswersAskingToPlay(), &chat::gladAnswersOfferingDrinks(), &chat::gladAnswersOfferingWords()})
    pages.insert(pages.end(), list->begin(), list->end());
  for (const auto* list : {&chat::consolingReplies(), &chat::beautifulSayings()})
    for (const chat::CalloutPages& p : *list)
      for (const std::string* page : {&p.a, &p.b, &p.c})
        if (!page->empty()) pages.push_back(*page);
  return pages;
}

TEST(ChatFit, EveryPageFitsTheBubbleOnEveryScreenClass) {
  for (eng::Size screen : {eng::Size(320, 480), eng::Size(480, 800), eng::Size(800, 1280)}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    GameWorld::Options o;
    o.frame = screen;
    GameWorld world(o);
    world.prepareResources();
    ASSERT_NE(eng::textures().get("chat/callout_65.png"), nullptr) << "the callout art is missing";
    TextBox box = textBoxFor(screen);
    for (const std::string& page : allPages()) {
      eng::Label* label = eng::Label::createWithTTF(page, "fonts/Handlee-Regular.ttf", box.fontSize);
      label->updateContent();
      eng::Size text = label->getContentSize();
      ASSERT_GT(text.width, 0) << "the font is missing";
      EXPECT_LE(text.width, box.width) << page;
      EXPECT_LE(text.height, box.height) << page;
    }
  }
}

}  // namespace
