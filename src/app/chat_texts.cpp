// What the pet says in a chat: opening questions, glad answers, consoling replies and sayings.
#include "app/chat_texts.h"

#include <cstdlib>

#include "app/game_manager.h"
#include "engine/translation.h"

namespace chat {

using eng::trNoop;

// Built on the first call and kept until the program ends, so drawOne may hand out references into
// it. The entries stay in their source wording and said translates the drawn one at each call, so
// a change of language in play needs no new table.
const std::vector<std::string>& startingQuestions1() {
  static const std::vector<std::string> list = {
      trNoop("Hmmm... :) \nHow are you, good?"),
      trNoop("Have you a wonderful day?"),
      trNoop("How are you feeling, good?"),
  };
  return list;
}

// The position of an entry decides which random numbers lead to it, so adding, removing or moving
// a line changes what a given lrand48 value brings. The text, line breaks included, is what
// eng::tr is given, so a changed space or break asks the catalogue for a different string.
const std::vector<std::string>& startingQuestions2() {
  static const std::vector<std::string> list = {
      trNoop("What now? Are you okay?"),
      trNoop("What now? Are you \nhappy with your life?"),
      trNoop("What now? \nIs everything ok?"),
  };
  return list;
}

// These lines stand alone and ask nothing back, unlike the three tables after this one, whose
// lines all end in an offer.
const std::vector<std::string>& gladAnswers() {
  static const std::vector<std::string> list = {
      trNoop("Wow! That sounds exciting!... "),
      trNoop("What fantastic news!"),
      trNoop("What brilliant news!"),
      trNoop("What wonderful news!"),
      trNoop("What splendid news!"),
      trNoop("That's brilliant news!"),
      trNoop("That's wonderful news!"),
      trNoop("That sounds like great news!"),
      trNoop("That's wonderful!"),
      trNoop("I'm glad to hear that!"),
      trNoop("Sounds great!"),
      trNoop("Oh, how wonderful!"),
  };
  return list;
}

// Every line has to end by asking to play, because the caller gets only the text and nothing that
// tells which of the six was drawn.
const std::vector<std::string>& gladAnswersAskingToPlay() {
  static const std::vector<std::string> list = {
      trNoop("Wonderful! You are so \nlovely! Now, play game \nwith me?"),
      trNoop("How fantastic! Play \ngame to relax with me?"),
      trNoop("That's good news! \nNow, play game with me?"),
      trNoop("Great news!\nNow, play game with me?"),
      trNoop("Lucky you! \nNow, play game with me?"),
      trNoop("Life is simple.. Yoohoodle!\nIt's good time to relax...\nPlay game with me?"),
  };
  return list;
}

// With four entries the remainder is taken by 4: a drawn 10 gives index 2, the line that starts
// with "That's splendid news!".
const std::vector<std::string>& gladAnswersOfferingDrinks() {
  static const std::vector<std::string> list = {
      trNoop("Good! I wish you always \nhappy forever! \nDrink something together?"),
      trNoop("What good news!\nDrink something together?"),
      trNoop("That's splendid news!\nDrink something together?"),
      trNoop("That's fantastic!\nDrink something together?"),
  };
  return list;
}

// The lines offer what setBeautifulWords puts on the callout pages, so a line added here should
// lead up to a saying.
const std::vector<std::string>& gladAnswersOfferingWords() {
  static const std::vector<std::string> list = {
      trNoop("That's great! And now, \ndo you want to hear some \nbeautiful words?"),
      trNoop("What great news! \nDo you want to hear some \nbeautiful words?"),
      trNoop("That's great news! \nDo you want to hear some \nbeautiful words?"),
      trNoop("Congratulations! \nDo you want to hear some \nbeautiful words?"),
      trNoop("Superb! \nDo you want to hear some \nbeautiful words?"),
  };
  return list;
}

// Pages are filled from the front, since an empty page ends the text and a page after a gap would
// not be reached. Where a reply needs a second page, the first stops in mid-sentence and the
// second goes on with "..".
const std::vector<CalloutPages>& consolingReplies() {
  static const std::vector<CalloutPages> list = {
      {trNoop("Oh no, I'm sorry! \nTomorrow is a new page, \nwrite it kindly."), "", ""},
      {trNoop("Aww, a big hug for you! \nRain helps the flowers \ngrow, you will see."), "", ""},
      {trNoop("I'm sorry it was hard. \nEven the longest night \nends, "),
       trNoop("..and the morning light \nwill find you too."), ""},
      {trNoop("Poor you, come here! \nA bad day is only \none day, "),
       trNoop("..not a bad life. \nRest now, and be gentle \nwith yourself."), ""},
      {trNoop("Oh dear, I'm here \nfor you. Small steps \nstill count, "),
       trNoop("..and you are doing \nbetter than you think."), ""},
      {trNoop("So sorry, my friend! \nStorms pass, and the sky \nstays blue behind them."), "", ""},
      {trNoop("That sounds tough. \nBe patient with your \nheart, "), trNoop("..it is learning \nsomething new today."),
       ""},
      {trNoop("Sending you a smile! \nWhen things go wrong, \nbreathe slowly, "),
       trNoop("..and remember: \nyou have come through \nhard days before."), ""},
      {trNoop("I wish I could help! \nTears wash the eyes \nclean, "),
       trNoop("..so you can see \nthe good things again."), ""},
  };
  return list;
}

// Laid out as the consoling replies are, but the first two entries run to a third page, so whoever
// shows a saying must be ready for one, two or three pages.
const std::vector<CalloutPages>& beautifulSayings() {
  static const std::vector<CalloutPages> list = {
      {trNoop("Be kind to yourself. \nYou don't have to be \nperfect, "), trNoop("..you only have to \nbe you, "),
       trNoop("..and that is \nalready wonderful.")},
      {trNoop("Happiness and sadness \nwalk side by side, "),
       trNoop("..like day and night, \nand each one makes \nthe other shine, "), trNoop("..so welcome them both.")},
      {trNoop("Live this moment. \nIt is the only one \nyou truly hold."), "", ""},
      {trNoop("Love yourself first, \nthen your love will \nflow to others "), trNoop("..like water \nfrom a spring."),
       ""},
      {trNoop("Courage is not having \nno fear. It is smiling \nand going on anyway."), "", ""},
      {trNoop("A smile costs nothing \nbut it gives so much."), "", ""},
      {trNoop("Slow down. \nThe flowers will wait \nfor you to notice them."), "", ""},
      {trNoop("Don't count the days \nyou have lost, "), trNoop("..count the smiles \nstill waiting for you."), ""},
      {trNoop("When you fall, \nlook around you, "), trNoop("..there may be a flower \nright beside your hand."), ""},
      {trNoop("Every heart has \nsunny and rainy days. \nBoth are okay."), "", ""},
      {trNoop("Your worth doesn't \ngrow or shrink with \nwhat others say, "), trNoop("..it is simply yours."), ""},
      {trNoop("Breathe in calm, \nbreathe out worry, "), trNoop("..and let this moment \nhold you softly."), ""},
      {trNoop("Love is a small word \nfor a big thing, "), trNoop("..it is patience, \ncare, and staying."), ""},
      {trNoop("Be here now. \nYesterday is a memory, \ntomorrow a dream."), "", ""},
      {trNoop("Balance is not always \nbeing happy, "), trNoop("..it is knowing that \nsad days pass too."), ""},
      {trNoop("Be gentle with \nthe one in the \nmirror, "), trNoop("..they have carried \nyou all this way."), ""},
      {trNoop("Little joys are \nbig treasures. \nCollect them daily!"), "", ""},
      {trNoop("It takes courage \nto open your heart, "), trNoop("..but a heart that \nopens grows bigger."), ""},
      {trNoop("Sadness teaches us, \nhappiness thanks us, "), trNoop("..and love holds \nthem both together."), ""},
  };
  return list;
}

}  // namespace chat

namespace {

// One template serves both kinds of table, single lines and page sets. It returns a reference into
// the table, which stays valid because the tables are static; a temporary list passed here would
// leave it dangling.
template <class T>
const T& drawOne(const std::vector<T>& list) {
  // lrand48 is never negative, so the remainder is a valid index: with three entries a drawn 7
  // gives 1, the second line. The list must not be empty, as the remainder by 0 is undefined.
  return list[lrand48() % long(list.size())];
}

// A line of the catalogue in the language shown.
std::string said(const std::vector<std::string>& list) { return eng::tr(drawOne(list)); }

// Every page is overwritten, so nothing of an earlier text survives.
void fillPages(const chat::CalloutPages& pages) {
  // Each page is translated by itself, so a translation has to be cut at the same places as the
  // source text. The pages are shared statics, so they must be read before another reply or saying
  // is drawn.
  GameManager::msgCallout_PartA = eng::tr(pages.a);
  GameManager::msgCallout_PartB = eng::tr(pages.b);
  GameManager::msgCallout_PartC = eng::tr(pages.c);
}

}  // namespace

// This getter and the five below each use up one random number and return their own copy of the
// text. No earlier draw is remembered, so the same line can come twice running.
std::string GameManager::getStartingChatQuestion1() { return said(chat::startingQuestions1()); }
std::string GameManager::getStartingChatQuestion2() { return said(chat::startingQuestions2()); }
std::string GameManager::getMsgWhenSayYes() { return said(chat::gladAnswers()); }
std::string GameManager::getMsgWhenSayYesAndAskPlayGame() { return said(chat::gladAnswersAskingToPlay()); }
std::string GameManager::getMsgWhenSayYesAndAskDrinks() { return said(chat::gladAnswersOfferingDrinks()); }
std::string GameManager::getMsgWhenSayYesAndAskBeautifulWords() { return said(chat::gladAnswersOfferingWords()); }
// The result is left in the shared pages instead of being returned. A single draw picks the whole
// entry, so the three pages belong to the same reply.
void GameManager::setMsgWhenSayNo() { fillPages(drawOne(chat::consolingReplies())); }
// Writes the same pages as setMsgWhenSayNo, so whichever of the two ran last decides the text they
// hold.
void GameManager::setBeautifulWords() { fillPages(drawOne(chat::beautifulSayings())); }
