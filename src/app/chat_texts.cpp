// What the pet says in a chat: opening questions, glad answers, consoling replies and sayings.
#include "app/chat_texts.h"

#include <cstdlib>

#include "app/game_manager.h"

namespace chat {

// Each table in this group is a function-local static: it is built on the first call, and later
// calls return a reference to that same vector. The reference stays valid until the program's
// statics are destroyed, so a caller may hold it without copying.
const std::vector<std::string>& startingQuestions1() {
  static const std::vector<std::string> list = {
      "Hmmm... :) \nHow are you, good?",
      "Have you a wonderful day?",
      "How are you feeling, good?",
  };
  return list;
}

const std::vector<std::string>& startingQuestions2() {
  // The line breaks are part of the text, placed by hand, so a reworded entry needs its own breaks
  // set again.
  static const std::vector<std::string> list = {
      "What now? Are you okay?",
      "What now? Are you \nhappy with your life?",
      "What now? \nIs everything ok?",
  };
  return list;
}

// These answers stand alone: unlike the three tables after it, no entry ends in a question or
// carries a line break.
const std::vector<std::string>& gladAnswers() {
  static const std::vector<std::string> list = {
      "Wow! That sounds exciting!... ",
      "What fantastic news!",
      "What brilliant news!",
      "What wonderful news!",
      "What splendid news!",
      "That's brilliant news!",
      "That's wonderful news!",
      "That sounds like great news!",
      "That's wonderful!",
      "I'm glad to hear that!",
      "Sounds great!",
      "Oh, how wonderful!",
  };
  return list;
}

// Each entry holds both the glad reply and the invitation to play, so a single draw gives the
// whole message and nothing has to be joined on.
const std::vector<std::string>& gladAnswersAskingToPlay() {
  static const std::vector<std::string> list = {
      "Wonderful! You are so \nlovely! Now, play game \nwith me?",
      "How fantastic! Play \ngame to relax with me?",
      "That's good news! \nNow, play game with me?",
      "Great news!\nNow, play game with me?",
      "Lucky you! \nNow, play game with me?",
      "Life is simple.. Yoohoodle!\nIt's good time to relax...\nPlay game with me?",
  };
  return list;
}

// Each entry closes with the same question about drinking something together; only the glad part
// before it varies.
const std::vector<std::string>& gladAnswersOfferingDrinks() {
  static const std::vector<std::string> list = {
      "Good! I wish you always \nhappy forever! \nDrink something together?",
      "What good news!\nDrink something together?",
      "That's splendid news!\nDrink something together?",
      "That's fantastic!\nDrink something together?",
  };
  return list;
}

// Each entry ends by asking whether to hear beautiful words; the sayings themselves are in
// beautifulSayings().
const std::vector<std::string>& gladAnswersOfferingWords() {
  static const std::vector<std::string> list = {
      "That's great! And now, \ndo you want to hear some \nbeautiful words?",
      "What great news! \nDo you want to hear some \nbeautiful words?",
      "That's great news! \nDo you want to hear some \nbeautiful words?",
      "Congratulations! \nDo you want to hear some \nbeautiful words?",
      "Superb! \nDo you want to hear some \nbeautiful words?",
  };
  return list;
}

const std::vector<CalloutPages>& consolingReplies() {
  // Every entry names all three pages, with "" for those it doesn't use. Where a sentence runs on,
  // page A ends in an open phrase and page B starts with "..", so the order of the pages matters.
  static const std::vector<CalloutPages> list = {
      {"Oh no, I'm sorry! \nTomorrow is a new page, \nwrite it kindly.", "", ""},
      {"Aww, a big hug for you! \nRain helps the flowers \ngrow, you will see.", "", ""},
      {"I'm sorry it was hard. \nEven the longest night \nends, ", "..and the morning light \nwill find you too.", ""},
      {"Poor you, come here! \nA bad day is only \none day, ",
       "..not a bad life. \nRest now, and be gentle \nwith yourself.", ""},
      {"Oh dear, I'm here \nfor you. Small steps \nstill count, ", "..and you are doing \nbetter than you think.", ""},
      {"So sorry, my friend! \nStorms pass, and the sky \nstays blue behind them.", "", ""},
      {"That sounds tough. \nBe patient with your \nheart, ", "..it is learning \nsomething new today.", ""},
      {"Sending you a smile! \nWhen things go wrong, \nbreathe slowly, ",
       "..and remember: \nyou have come through \nhard days before.", ""},
      {"I wish I could help! \nTears wash the eyes \nclean, ", "..so you can see \nthe good things again.", ""},
  };
  return list;
}

const std::vector<CalloutPages>& beautifulSayings() {
  // Only the first two sayings fill all three pages. Used pages come first and without gaps: a
  // short saying has A alone, a longer one A and B.
  static const std::vector<CalloutPages> list = {
      {"Be kind to yourself. \nYou don't have to be \nperfect, ", "..you only have to \nbe you, ",
       "..and that is \nalready wonderful."},
      {"Happiness and sadness \nwalk side by side, ", "..like day and night, \nand each one makes \nthe other shine, ",
       "..so welcome them both."},
      {"Live this moment. \nIt is the only one \nyou truly hold.", "", ""},
      {"Love yourself first, \nthen your love will \nflow to others ", "..like water \nfrom a spring.", ""},
      {"Courage is not having \nno fear. It is smiling \nand going on anyway.", "", ""},
      {"A smile costs nothing \nbut it gives so much.", "", ""},
      {"Slow down. \nThe flowers will wait \nfor you to notice them.", "", ""},
      {"Don't count the days \nyou have lost, ", "..count the smiles \nstill waiting for you.", ""},
      {"When you fall, \nlook around you, ", "..there may be a flower \nright beside your hand.", ""},
      {"Every heart has \nsunny and rainy days. \nBoth are okay.", "", ""},
      {"Your worth doesn't \ngrow or shrink with \nwhat others say, ", "..it is simply yours.", ""},
      {"Breathe in calm, \nbreathe out worry, ", "..and let this moment \nhold you softly.", ""},
      {"Love is a small word \nfor a big thing, ", "..it is patience, \ncare, and staying.", ""},
      {"Be here now. \nYesterday is a memory, \ntomorrow a dream.", "", ""},
      {"Balance is not always \nbeing happy, ", "..it is knowing that \nsad days pass too.", ""},
      {"Be gentle with \nthe one in the \nmirror, ", "..they have carried \nyou all this way.", ""},
      {"Little joys are \nbig treasures. \nCollect them daily!", "", ""},
      {"It takes courage \nto open your heart, ", "..but a heart that \nopens grows bigger.", ""},
      {"Sadness teaches us, \nhappiness thanks us, ", "..and love holds \nthem both together.", ""},
  };
  return list;
}

}  // namespace chat

namespace {

// Returns a reference into the list itself, so the list must outlive the result; the static tables
// do, a temporary vector would not.
template <class T>
const T& drawOne(const std::vector<T>& list) {
  // lrand48() is never negative, so the remainder is always a valid index: a draw of 20 from nine
  // entries gives 20 % 9 = 2, the third one. The list must not be empty, as that would divide by
  // zero. Draws are independent, so the same text can come twice in a row.
  return list[lrand48() % long(list.size())];
}

// Every page is overwritten, so nothing of an earlier text survives.
void fillPages(const chat::CalloutPages& pages) {
  // The three pages come from one entry drawn once by the caller, so they always belong to the
  // same text. Assignment copies the strings and leaves the table unchanged.
  GameManager::msgCallout_PartA = pages.a;
  GameManager::msgCallout_PartB = pages.b;
  GameManager::msgCallout_PartC = pages.c;
}

}  // namespace

// The getters return the drawn line by value, so a caller may alter its copy without touching the
// table.
std::string GameManager::getStartingChatQuestion1() { return drawOne(chat::startingQuestions1()); }
std::string GameManager::getStartingChatQuestion2() { return drawOne(chat::startingQuestions2()); }
std::string GameManager::getMsgWhenSayYes() { return drawOne(chat::gladAnswers()); }
std::string GameManager::getMsgWhenSayYesAndAskPlayGame() { return drawOne(chat::gladAnswersAskingToPlay()); }
std::string GameManager::getMsgWhenSayYesAndAskDrinks() { return drawOne(chat::gladAnswersOfferingDrinks()); }
std::string GameManager::getMsgWhenSayYesAndAskBeautifulWords() { return drawOne(chat::gladAnswersOfferingWords()); }
// Returns nothing: the text is left in the three msgCallout fields, to be read after this call.
void GameManager::setMsgWhenSayNo() { fillPages(drawOne(chat::consolingReplies())); }
// Writes the same three fields as setMsgWhenSayNo(), so whichever of the two ran last decides the
// text; read the pages before calling either again.
void GameManager::setBeautifulWords() { fillPages(drawOne(chat::beautifulSayings())); }
