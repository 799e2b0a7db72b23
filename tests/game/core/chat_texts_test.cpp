// The pet's chat lines: the given texts word for word, the page layout of the long texts, and
// the pages filled by the two page-filling functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/chat_texts.h"
#include "app/game_manager.h"

namespace {

using chat::CalloutPages;

// The lengths matter beyond the count. A random pick is the generator's value modulo the length,
// so one added entry changes which text each seed gives. The page-count tables and the literal 9
// and 19 further down also have to follow any change here.
TEST(ChatTexts, ListsHaveTheirLengths) {
  EXPECT_EQ(chat::startingQuestions1().size(), 3u);
  EXPECT_EQ(chat::startingQuestions2().size(), 3u);
  EXPECT_EQ(chat::gladAnswers().size(), 12u);
  EXPECT_EQ(chat::gladAnswersAskingToPlay().size(), 6u);
  EXPECT_EQ(chat::gladAnswersOfferingDrinks().size(), 4u);
  EXPECT_EQ(chat::gladAnswersOfferingWords().size(), 5u);
  EXPECT_EQ(chat::consolingReplies().size(), 9u);
  EXPECT_EQ(chat::beautifulSayings().size(), 19u);
}

// Comparing whole vectors fixes the order of the entries as well as their wording, and the order
// decides which text a given random value picks. The line breaks and the spaces before them or at
// the end of a text are part of the comparison too.
TEST(ChatTexts, GivenTextsAreWordForWord) {
  EXPECT_EQ(chat::startingQuestions1(),
            (std::vector<std::string>{"Hmmm... :) \nHow are you, good?", "Have you a wonderful day?",
                                      "How are you feeling, good?"}));
  EXPECT_EQ(chat::startingQuestions2(),
            (std::vector<std::string>{"What now? Are you okay?", "What now? Are you \nhappy with your life?",
                                      "What now? \nIs everything ok?"}));
  EXPECT_EQ(chat::gladAnswers(),
            (std::vector<std::string>{"Wow! That sounds exciting!... ", "What fantastic news!", "What brilliant news!",
                                      "What wonderful news!", "What splendid news!", "That's brilliant news!",
                                      "That's wonderful news!", "That sounds like great news!", "That's wonderful!",
                                      "I'm glad to hear that!", "Sounds great!", "Oh, how wonderful!"}));
  EXPECT_EQ(chat::gladAnswersAskingToPlay(),
            (std::vector<std::string>{"Wonderful! You are so \nlovely! Now, play game \nwith me?",
                                      "How fantastic! Play \ngame to relax with me?",
                                      "That's good news! \nNow, play game with me?",
                                      "Great news!\nNow, play game with me?", "Lucky you! \nNow, play game with me?",
                                      "Life is simple.. Yoohoodle!\nIt's good time to relax...\nPlay game with me?"}));
  EXPECT_EQ(chat::gladAnswersOfferingDrinks(),
            (std::vector<std::string>{"Good! I wish you always \nhappy forever! \nDrink something together?",
                                      "What good news!\nDrink something together?",
                                      "That's splendid news!\nDrink something together?",
                                      "That's fantastic!\nDrink something together?"}));
  EXPECT_EQ(chat::gladAnswersOfferingWords(),
            (std::vector<std::string>{"That's great! And now, \ndo you want to hear some \nbeautiful words?",
                                      "What great news! \nDo you want to hear some \nbeautiful words?",
                                      "That's great news! \nDo you want to hear some \nbeautiful words?",
                                      "Congratulations! \nDo you want to hear some \nbeautiful words?",
                                      "Superb! \nDo you want to hear some \nbeautiful words?"}));
}

// Each test for text yields 0 or 1, so A and B filled with C empty gives 1 + 1 + 0 = 2. The sum
// does not tell which pages are filled; expectPageLayout ties the count to the positions.
int pageCount(const CalloutPages& p) { return !p.a.empty() + !p.b.empty() + !p.c.empty(); }
// One more than the number of line breaks: "one\ntwo" holds one break and counts as two lines. A
// break at the very end would count as a further line.
int lineCount(const std::string& page) { return 1 + int(std::count(page.begin(), page.end(), '\n')); }

// Pages are used from A onwards; a continued page ends with a space or a comma at the cut and the
// next page begins with ".."; no page has more than three lines.
void expectPageLayout(const CalloutPages& p) {
  // Pointers in reading order let one loop apply the position rules without copying the texts.
  const std::string* pages[3] = {&p.a, &p.b, &p.c};
  int used = pageCount(p);
  // A fatal check leaves only this helper, so the caller's loop still goes on to the remaining
  // entries.
  ASSERT_GE(used, 1);
  for (int i = 0; i < 3; ++i) {
    const std::string& page = *pages[i];
    if (i >= used) {
      EXPECT_TRUE(page.empty()) << "page " << i << " after the last one";
      continue;
    }
    EXPECT_FALSE(page.empty());
    EXPECT_LE(lineCount(page), 3) << page;
    // Searching backwards from position 0 can match only at the very start, so this is a "begins
    // with" test. Comparing it with i > 0 checks both directions at once: page A must not begin
    // with the dots, and pages B and C must.
    EXPECT_EQ(page.rfind("..", 0) == 0, i > 0) << page;  // only continuation pages begin with ".."
    // With two pages used, page 0 has 0 + 1 < 2 and must show the cut, while page 1 is the last
    // and must not. A stray space at the end of a last page therefore fails, because it would look
    // like a text that goes on.
    if (i + 1 < used) {
      EXPECT_TRUE(page.back() == ' ' || page.back() == ',') << page;
    } else {
      EXPECT_TRUE(page.back() != ' ' && page.back() != ',') << page;
    }
  }
}

TEST(ChatTexts, ConsolingRepliesFollowThePageLayout) {
  // Expected page counts, matched to the replies by position. Moving, adding or removing a reply
  // means changing the same place in this table.
  const int pages[9] = {1, 1, 2, 2, 2, 1, 2, 2, 2};
  const auto& list = chat::consolingReplies();
  for (size_t i = 0; i < list.size(); ++i) {
    // The trace puts the index on failures raised inside expectPageLayout as well, which is not
    // told which entry it checks.
    SCOPED_TRACE(testing::Message() << "reply " << i);
    EXPECT_EQ(pageCount(list[i]), pages[i]);
    // Replies may use two pages at most. The page-filler test below relies on this when it expects
    // page C to be empty after setMsgWhenSayNo.
    EXPECT_TRUE(list[i].c.empty());
    expectPageLayout(list[i]);
  }
}

TEST(ChatTexts, SayingsFollowThePageLayout) {
  // Matched by position like the table for the replies. Only the first two sayings run to three
  // pages, so they are the ones that exercise page C.
  const int pages[19] = {3, 3, 1, 2, 1, 1, 1, 2, 2, 1, 2, 2, 2, 1, 2, 2, 1, 2, 2};
  const auto& list = chat::beautifulSayings();
  for (size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "saying " << i);
    EXPECT_EQ(pageCount(list[i]), pages[i]);
    expectPageLayout(list[i]);
  }
}

TEST(ChatTexts, AllWrittenEntriesDiffer) {
  // Starting j after i compares each pair once and no entry with itself: 36 pairs for the 9
  // replies and 171 for the 19 sayings. Only page A is compared, so two entries with the same
  // opening fail even if they go on differently. The two lists are not compared with each other.
  for (const auto* list : {&chat::consolingReplies(), &chat::beautifulSayings()})
    for (size_t i = 0; i < list->size(); ++i)
      for (size_t j = i + 1; j < list->size(); ++j) EXPECT_NE((*list)[i].a, (*list)[j].a) << i << " " << j;
}

// The short-text getters return the entry at the generator's next value modulo the length.
TEST(ChatTexts, GettersDrawTheIndexOfTheNextRandomValue) {
  using Getter = std::string (*)();
  // Each getter stands beside the list it must draw from, so one loop covers all six and a getter
  // reading the wrong list shows up.
  const std::pair<Getter, const std::vector<std::string>*> getters[] = {
      {&GameManager::getStartingChatQuestion1, &chat::startingQuestions1()},
      {&GameManager::getStartingChatQuestion2, &chat::startingQuestions2()},
      {&GameManager::getMsgWhenSayYes, &chat::gladAnswers()},
      {&GameManager::getMsgWhenSayYesAndAskPlayGame, &chat::gladAnswersAskingToPlay()},
      {&GameManager::getMsgWhenSayYesAndAskDrinks, &chat::gladAnswersOfferingDrinks()},
      {&GameManager::getMsgWhenSayYesAndAskBeautifulWords, &chat::gladAnswersOfferingWords()},
  };
  for (const auto& [get, list] : getters) {
    for (long seed = 1; seed <= 30; ++seed) {
      // Seeding twice with the same number replays the sequence: the first value predicts the
      // index, then the rewind lets the getter see that same value. Without the second srand48 the
      // getter would receive the following value. lrand48 is never negative, so the remainder is
      // always a valid index.
      srand48(seed);
      long index = lrand48() % long(list->size());
      srand48(seed);
      EXPECT_EQ(get(), (*list)[size_t(index)]);
    }
  }
}

TEST(ChatTexts, PageFillersOverwriteEveryPage) {
  for (long seed = 1; seed <= 60; ++seed) {
    // The marker text exposes a page that the filler leaves untouched; such a page would otherwise
    // show the rest of an earlier message.
    GameManager::msgCallout_PartA = GameManager::msgCallout_PartB = GameManager::msgCallout_PartC = "old text";
    srand48(seed);
    const CalloutPages& reply = chat::consolingReplies()[size_t(lrand48() % 9)];
    srand48(seed);
    GameManager::setMsgWhenSayNo();
    EXPECT_EQ(GameManager::msgCallout_PartA, reply.a);
    EXPECT_EQ(GameManager::msgCallout_PartB, reply.b);
    EXPECT_EQ(GameManager::msgCallout_PartC, "");  // page C is always empty after a consoling reply

    // The marker is needed again because the reply has just left page C empty. Without it, a
    // setBeautifulWords that never wrote page C would still pass for the 17 sayings that do not
    // use it.
    GameManager::msgCallout_PartA = GameManager::msgCallout_PartB = GameManager::msgCallout_PartC = "old text";
    srand48(seed);
    const CalloutPages& saying = chat::beautifulSayings()[size_t(lrand48() % 19)];
    srand48(seed);
    GameManager::setBeautifulWords();
    EXPECT_EQ(GameManager::msgCallout_PartA, saying.a);
    EXPECT_EQ(GameManager::msgCallout_PartB, saying.b);
    EXPECT_EQ(GameManager::msgCallout_PartC, saying.c);
  }
  // These strings are static and outlive the test, so they are emptied to keep the last saying
  // from reaching later tests in the same process.
  GameManager::msgCallout_PartA.clear();
  GameManager::msgCallout_PartB.clear();
  GameManager::msgCallout_PartC.clear();
}

}  // namespace
