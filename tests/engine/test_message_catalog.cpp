/*
 * Builds gettext catalogues in memory and checks how they are read, looked up in and refused, then
 * checks the process-wide language functions against a folder on disk. moBytes turns message and
 * translation pairs into file bytes, which go straight to fromBytes or, through the fixture, into
 * a game.mo under the language's own folder. The language in use is state of the whole process, so
 * the fixture puts it back after each of its tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/message_catalog.h"
#include "engine/translation.h"
#include "test_support.h"

namespace {

using namespace std::string_literals;
using Entries = std::vector<std::pair<std::string, std::string>>;

// A .mo file as msgfmt lays it out (header, the two tables, then the texts), in either byte
// order; the entries are sorted by message as the format wants.
std::string moBytes(Entries entries, bool bigEndian = false) {
  std::sort(entries.begin(), entries.end());
  std::string out;
  auto word = [&out, bigEndian](uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char(bigEndian ? v >> (24 - 8 * i) : v >> (8 * i));
  };
  // The header is seven words, 28 bytes, and each table takes 8 bytes an entry (length, offset).
  // With six entries the tables start at 28 and 76 and the texts at 124.
  const uint32_t n = uint32_t(entries.size()), originals = 28, translations = originals + 8 * n;
  uint32_t text = translations + 8 * n;
  for (uint32_t v : {0x950412deu, 0u, n, originals, translations, 0u, 0u}) word(v);
  std::string texts;
  // All messages come before all translations. The table words go to out while the texts gather
  // apart, so an offset is the texts' start plus what has gathered so far.
  for (int side = 0; side < 2; ++side)
    for (const auto& e : entries) {
      const std::string& s = side == 0 ? e.first : e.second;
      // The length leaves out the closing NUL but counts the one between plural forms.
      word(uint32_t(s.size()));
      word(text + uint32_t(texts.size()));
      texts += s + '\0';
    }
  return out + texts;
}

const std::string kFrenchHeader = "Language: fr\nPlural-Forms: nplurals=2; plural=(n > 1);\n";

// Plural forms are parted by a NUL, so those literals need the s suffix: without it the string
// would end at the first form. Byte 4 parts a context from its message, which lets the two "May"
// entries differ.
Entries frenchEntries() {
  return {{"", kFrenchHeader},
          {"Play", "Jouer"},
          {"%d point\0%d points"s, "%d point\0%d points"s},
          {"%d star\0%d stars"s, "%d étoile\0%d étoiles"s},
          {"month\x04May", "mai"},
          {"May", "Peut"}};
}

TEST(MessageCatalog, ReadsMessagesPluralsAndContextsInBothByteOrders) {
  for (bool big : {false, true}) {
    std::string why;
    auto catalog = eng::MessageCatalog::fromBytes(moBytes(frenchEntries(), big), &why);
    ASSERT_TRUE(catalog) << why;
    EXPECT_EQ(catalog->translate("Play"), "Jouer");
    EXPECT_EQ(catalog->translate("Pause"), "Pause");  // none: the text as written
    EXPECT_EQ(catalog->translateIn("month", "May"), "mai");
    EXPECT_EQ(catalog->translate("May"), "Peut");
    // An unknown context gives the text as written, not the "Peut" of the entry without context.
    EXPECT_EQ(catalog->translateIn("weekday", "May"), "May");
    EXPECT_EQ(catalog->translatePlural("%d star", "%d stars", 0), "%d étoile");  // French: 0 is singular
    EXPECT_EQ(catalog->translatePlural("%d star", "%d stars", 1), "%d étoile");
    EXPECT_EQ(catalog->translatePlural("%d star", "%d stars", 2), "%d étoiles");
    EXPECT_EQ(catalog->translatePlural("%d life", "%d lives", 1), "%d life");  // English's own forms
    // Zero tells the two rules apart: the catalogue's n > 1 would pick "%d life" here.
    EXPECT_EQ(catalog->translatePlural("%d life", "%d lives", 0), "%d lives");
    EXPECT_EQ(catalog->header("Language"), "fr");
    EXPECT_EQ(catalog->pluralForms().count(), 2);
  }
}

TEST(MessageCatalog, AMissingPluralFormFallsBackToTheFirst) {
  Entries entries = {{"", "Plural-Forms: nplurals=3; plural=n==1 ? 0 : n==2 ? 1 : 2;\n"},
                     {"%d egg\0%d eggs"s, "ein Ei\0zwei Eier"s}};
  std::string why;
  auto catalog = eng::MessageCatalog::fromBytes(moBytes(entries), &why);
  ASSERT_TRUE(catalog) << why;
  EXPECT_EQ(catalog->translatePlural("%d egg", "%d eggs", 2), "zwei Eier");
  // 7 selects form 2, but the entry holds only forms 0 and 1, so form 0 is shown.
  EXPECT_EQ(catalog->translatePlural("%d egg", "%d eggs", 7), "ein Ei");
}

TEST(MessageCatalog, ABadRuleInTheHeaderLeavesEnglishsRule) {
  Entries entries = {{"", "Plural-Forms: nplurals=2; plural=exit(1);\n"}, {"%d egg\0%d eggs"s, "un œuf\0des œufs"s}};
  std::string why;
  auto catalog = eng::MessageCatalog::fromBytes(moBytes(entries), &why);
  ASSERT_TRUE(catalog) << why;
  // The catalogue still loads and its translations are used; only the rule is replaced. English's
  // rule makes 0 a plural, hence the second form.
  EXPECT_EQ(catalog->translatePlural("%d egg", "%d eggs", 0), "des œufs");
}

TEST(MessageCatalog, DamagedFilesAreRefusedWithAReason) {
  const std::string good = moBytes(frenchEntries());
  // Overwrites one word of a good file, low byte first to match moBytes' default order.
  auto withWord = [&good](size_t at, uint32_t v) {
    std::string bytes = good;
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = char(v >> (8 * i));
    return bytes;
  };
  std::string unterminated = good;
  unterminated.back() = 'x';
  // The reason is a fragment looked for in the message. Offsets and lengths of 0xfffffff0 would
  // wrap in 32-bit sums: a table there of 48 bytes would seem to end at 32, inside the file.
  const struct {
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"", "too short"},
      {good.substr(0, 10), "too short"},
      {"PNG....................................", "bad magic"},
      {withWord(4, 2u << 16), "format"},
      {withWord(8, 0x7fffffff), "more messages"},
      {withWord(12, 0xfffffff0), "outside"},      // originals' table past the end
      {withWord(28 + 4, 0xfffffff0), "outside"},  // a text past the end
      {withWord(28, 0xfffffff0), "outside"},      // a length past the end
      {unterminated, "outside"},                  // the last text has no NUL in the file
      {good.substr(0, good.size() - 3), "outside"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(eng::MessageCatalog::fromBytes(c.bytes, &why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
}

// The process's language: read from a locale folder laid out as gettext's.
class ShownLanguage : public ::testing::Test {
 protected:
  enginetest::TempDir dir_;
  void TearDown() override {
    eng::useLanguage("");
    eng::setLocaleFolder("", "messages");
  }
  void writeCatalogue(const std::string& language, const std::string& bytes) {
    const auto folder = std::filesystem::path(dir_.path()) / language / "LC_MESSAGES";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test reads it.
    std::ofstream(folder / "game.mo", std::ios::binary) << bytes;
  }
};

TEST_F(ShownLanguage, TextsFollowTheLanguageInUseAndEnglishIsAsWritten) {
  writeCatalogue("fr", moBytes(frenchEntries()));
  eng::setLocaleFolder(dir_.path(), "game");
  // Setting the folder alone does not change the language.
  EXPECT_EQ(eng::tr("Play"), "Play");
  EXPECT_EQ(eng::trn("%d star", "%d stars", 1), "%d star");
  EXPECT_EQ(eng::trn("%d star", "%d stars", 0), "%d stars");
  EXPECT_TRUE(eng::hasCatalogue("fr"));
  EXPECT_FALSE(eng::hasCatalogue("de"));

  ASSERT_TRUE(eng::useLanguage("fr"));
  EXPECT_EQ(eng::currentLanguage(), "fr");
  EXPECT_EQ(eng::tr("Play"), "Jouer");
  EXPECT_EQ(eng::trc("month", "May"), "mai");
  EXPECT_EQ(eng::trn("%d star", "%d stars", 0), "%d étoile");

  ASSERT_TRUE(eng::useLanguage(""));
  EXPECT_EQ(eng::currentLanguage(), "");
  EXPECT_EQ(eng::tr("Play"), "Play");
}

TEST_F(ShownLanguage, AMissingOrDamagedCatalogueLeavesEnglish) {
  writeCatalogue("fr", moBytes(frenchEntries()));
  writeCatalogue("de", "not a catalogue at all");
  eng::setLocaleFolder(dir_.path(), "game");
  ASSERT_TRUE(eng::useLanguage("fr"));
  // A failed switch does not keep French: the language goes back to none and texts show as
  // written.
  EXPECT_FALSE(eng::useLanguage("de"));
  EXPECT_EQ(eng::currentLanguage(), "");
  EXPECT_EQ(eng::tr("Play"), "Play");
  EXPECT_FALSE(eng::useLanguage("ja"));
  // The file exists, so being there is not enough to count as a catalogue.
  EXPECT_FALSE(eng::hasCatalogue("de"));
}

}  // namespace
