// The About page's version and credits: the version as `florbin --version` prints it, the
// credits naming what the package's copyright file states (the game's own licence, each bundled
// font with its authors and the SIL Open Font License), and the credits legible on the three
// screens (the page's turning between the picture and the credits is in about_test.cpp).
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/options.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "home/home.h"
#include "screens/about.h"
#include "screens/about_credits.h"
#include "support/game_world.h"
#include "support/text_legibility.h"

namespace {

std::string allCredits() {
  std::string all;
  for (const CreditLine& line : creditLines()) all += line.text + "\n";
  return all;
}

// One stanza of the copyright file: its fields, continuation lines joined with newlines.
using Stanza = std::vector<std::pair<std::string, std::string>>;

std::vector<Stanza> copyrightStanzas() {
  std::ifstream in(std::string(FLORBIN_SOURCE_DIR) + "/dist/linux/copyright");
  std::vector<Stanza> stanzas(1);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) {
      if (!stanzas.back().empty()) stanzas.emplace_back();
    } else if (line[0] == ' ' && !stanzas.back().empty()) {
      stanzas.back().back().second += "\n" + line.substr(1);
    } else if (size_t colon = line.find(':'); colon != std::string::npos) {
      stanzas.back().push_back({line.substr(0, colon), line.substr(colon + 1 + (line.size() > colon + 1))});
    }
  }
  return stanzas;
}

std::string field(const Stanza& s, const std::string& name) {
  for (const auto& [key, value] : s)
    if (key == name) return value;
  return "";
}

// The holders of a Copyright field as the page names them: one per line, without the web and
// mail addresses and the reserved font names.
std::vector<std::string> holders(const std::string& copyright) {
  std::vector<std::string> out;
  std::istringstream lines(copyright);
  std::string line, joined;
  while (std::getline(lines, line)) {
    if (std::regex_search(line, std::regex("^\\d{4}"))) out.push_back(line);
    else if (!out.empty()) out.back() += " " + line;  // a notice that ran on to the next line
  }
  for (std::string& h : out) {
    h = std::regex_replace(h, std::regex(",? with Reserved Font.*$"), "");
    h = std::regex_replace(h, std::regex(" *[(<][^)>]*[)>]"), "");
  }
  return out;
}

TEST(AboutCredits, NameWhatThePackagesCopyrightFileStates) {
  const std::string credits = allCredits();
  const std::vector<Stanza> stanzas = copyrightStanzas();
  int fonts = 0;
  for (const Stanza& s : stanzas) {
    const std::string files = field(s, "Files");
    if (files.empty()) continue;
    SCOPED_TRACE(files);
    const std::vector<std::string> named = holders(field(s, "Copyright"));
    EXPECT_FALSE(named.empty());
    for (const std::string& holder : named)
      EXPECT_NE(credits.find(holder), std::string::npos) << holder << " in\n" << credits;
    const std::string licence = field(s, "License");
    if (files == "*") {
      EXPECT_EQ(licence, "proprietary");
      EXPECT_NE(credits.find("All rights reserved."), std::string::npos);
      continue;
    }
    ++fonts;
    EXPECT_EQ(licence, "OFL-1.1");
    std::smatch font;
    const std::string comment = field(s, "Comment");
    ASSERT_TRUE(std::regex_search(comment, font, std::regex("^(.*), from the Debian package")));
    EXPECT_NE(credits.find(font[1].str() + ": "), std::string::npos) << font[1] << " in\n" << credits;
  }
  EXPECT_EQ(fonts, 7) << "every bundled font";
  EXPECT_NE(credits.find("SIL Open Font License 1.1"), std::string::npos);
}

TEST(AboutCredits, TheVersionIsTheOneTheProgramPrints) {
  std::string printed = desktop::versionText();
  printed.pop_back();  // its newline
  EXPECT_EQ(versionLine(), printed);
  EXPECT_EQ(creditLines().front().text, printed);
}

class AboutCreditsTexts : public ::testing::TestWithParam<eng::Size> {};

TEST_P(AboutCreditsTexts, AreWholeOnTheCardApartAndStandOut) {
  GameWorld::Options o;
  o.frame = GetParam();
  o.draws = true;
  GameWorld world(o);
  world.prepareResources();
  world.run(About::createScene());
  About* page = world.layerAs<About>();
  ASSERT_NE(page, nullptr);
  page->showCredits(true);
  const eng::Rect card = screenBox(page->creditsCard);
  const eng::Rect screen(0, 0, GetParam().width, GetParam().height);
  EXPECT_TRUE(screen.containsPoint({card.minX(), card.minY()}) && screen.containsPoint({card.maxX(), card.maxY()}));
  EXPECT_EQ(page->creditTexts.size(), creditLines().size() + 2) << "the title, the lines and the hint";
  std::vector<eng::Rect> boxes;
  for (eng::Label* label : page->creditTexts) {
    SCOPED_TRACE("\"" + label->getString() + "\"");
    const eng::Rect box = screenBox(label);
    EXPECT_GE(box.minX(), card.minX() + 0.03f * card.size.width);
    EXPECT_LE(box.maxX(), card.maxX() - 0.03f * card.size.width);
    EXPECT_GE(box.minY(), card.minY() + 0.03f * card.size.height);
    EXPECT_LE(box.maxY(), card.maxY() - 0.03f * card.size.height);
    // Boxes may touch (the lines of a paragraph follow one another), not overlap.
    const eng::Rect inner(box.minX() + 0.5f, box.minY() + 0.5f, box.size.width - 1, box.size.height - 1);
    for (const eng::Rect& other : boxes) EXPECT_FALSE(inner.intersectsRect(other));
    boxes.push_back(box);
    EXPECT_GE(contrastBehind(world, label), 4.5f);
  }
  // The smallest text, the one-line hint, is still a reader's size on the smallest screen.
  EXPECT_GE(screenBox(page->creditTexts.back()).size.height, 11.0f);
  for (eng::Label* over : {page->version, page->creditsHint}) {
    page->showCredits(false);
    EXPECT_GE(contrastBehind(world, over), 4.5f) << over->getString();
    EXPECT_TRUE(screenBox(over).maxY() <= screenBox(page->picture).minY() ||
                screenBox(over).minY() >= screenBox(page->picture).maxY())
        << over->getString() << " clear of the picture";
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeScreens, AboutCreditsTexts,
                         ::testing::Values(eng::Size(320, 480), eng::Size(480, 800), eng::Size(800, 1280)),
                         [](const auto& info) {
                           return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

}  // namespace
