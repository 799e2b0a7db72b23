#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/plural_forms.h"

namespace {

struct PluralCase {
  const char* header;
  std::vector<std::pair<unsigned long, int>> forms;  // count, expected form
};

// The rules gettext's manual gives for the shipped languages and some harder ones.
const PluralCase kPluralCases[] = {
    {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {101, 1}}},  // German, Spanish
    {"nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}, {1000, 1}}},  // French, Brazilian
    {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {7, 0}}},                   // Japanese
    {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
     {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {11, 2}, {12, 2}, {21, 0}, {22, 1}, {25, 2}, {111, 2}}},  // Russian
    {"nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5;",
     {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {10, 3}, {11, 4}, {99, 4}, {100, 5}, {102, 5}}},  // Arabic
    {"  nplurals = 3 ;  plural = !n ? 0 : (n - 1) * 2 / 2 + 1 > 1 ? 2 : 1 ; ", {{0, 0}, {1, 1}, {2, 2}}},
    // An index past the last form, or a division by zero, gives form 0.
    {"nplurals=2; plural=n;", {{0, 0}, {1, 1}, {5, 0}}},
    {"nplurals=2; plural=5 / (n - 1);", {{1, 0}, {2, 0}, {6, 1}}},
};

TEST(PluralForms, EachRuleGivesTheFormsItsLanguageUses) {
  for (const PluralCase& c : kPluralCases) {
    auto rule = eng::PluralForms::parse(c.header);
    ASSERT_TRUE(rule) << c.header;
    for (auto [n, form] : c.forms) EXPECT_EQ(rule->formFor(n), form) << c.header << " n=" << n;
  }
}

TEST(PluralForms, WithoutARuleEnglishsTwoFormsApply) {
  eng::PluralForms english;
  EXPECT_EQ(english.count(), 2);
  EXPECT_EQ(english.formFor(1), 0);
  EXPECT_EQ(english.formFor(0), 1);
  EXPECT_EQ(english.formFor(3), 1);
}

TEST(PluralForms, AnythingButAPluralExpressionIsRefused) {
  const std::string deep = "nplurals=2; plural=" + std::string(5000, '(') + "n" + std::string(5000, ')') + ";";
  for (const std::string& header : {
           std::string("plural=(n != 1);"),               // no count
           std::string("nplurals=2;"),                    // no rule
           std::string("nplurals=0; plural=0;"),          // no form
           std::string("nplurals=99; plural=0;"),         // more forms than any language has
           std::string("nplurals=2x; plural=0;"),         // a count that is not a number
           std::string("nplurals=2; plural=(n != 1;"),    // unbalanced
           std::string("nplurals=2; plural=n != ;"),      // missing operand
           std::string("nplurals=2; plural=n ? 1;"),      // half a choice
           std::string("nplurals=2; plural=system(1);"),  // a call: nothing outside is run
           std::string("nplurals=2; plural=n = 1;"),      // assignment
           std::string("nplurals=2; plural=m != 1;"),     // a name other than n
           std::string("nplurals=2; plural=n != 1; rm"),  // text after the rule
           std::string("nplurals=2; plural=99999999999 > n;"),
           deep,
       })
    EXPECT_FALSE(eng::PluralForms::parse(header)) << header.substr(0, 60);
}

}  // namespace
