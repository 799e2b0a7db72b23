// The pet's chat lines as tables, in index order; GameManager's chat functions draw from them.
#pragma once
#include <string>
#include <vector>

namespace chat {

// A long text already cut into the callout's pages; unused pages are empty.
struct CalloutPages {
  std::string a, b, c;
};

const std::vector<std::string>& startingQuestions1();
const std::vector<std::string>& startingQuestions2();
const std::vector<std::string>& gladAnswers();
const std::vector<std::string>& gladAnswersAskingToPlay();
const std::vector<std::string>& gladAnswersOfferingDrinks();
const std::vector<std::string>& gladAnswersOfferingWords();
const std::vector<CalloutPages>& consolingReplies();  // nine, page C always empty
const std::vector<CalloutPages>& beautifulSayings();  // nineteen

}  // namespace chat
