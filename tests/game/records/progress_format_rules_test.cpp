// The progress file's text: written and read back value for value, and refused as a whole when
// it is damaged, of another format or a newer version, or holds a value play cannot leave.
#include <cfloat>
#include <climits>

#include "records/progress_format.h"
#include "records/progress_names.h"

namespace {

// Holds the edges that are still accepted, next to the refused ones in the cases below: INT_MAX
// for a count, and 2147483648.0 for a float best. That is 2 to the 31st, which a float holds
// exactly; the next float up, 2147483904, is refused.
ProgressFile everyKind() {
  ProgressFile f;
  f.exportedAt = "2026-12-22 10:00:00";
  f.entries = {
      {ProgressEntry::Bool, "soundOn", 0},
      {ProgressEntry::Bool, "HowToPlay_SwipeMe", 1},
      {ProgressEntry::Int, "SwipeMe_PlayingCounter", INT_MAX},
      {ProgressEntry::Int, "RescueMe_BestResult_Level", 3},
      {ProgressEntry::Float, "TouchMe_BestResult_GotPoint", 2147483648.0},
      {ProgressEntry::Float, "Tibos_LastStartAt", double(1.23456789e9f)},
      {ProgressEntry::Float, "tibos_05_01_2015", double(-2.1f)},
      {ProgressEntry::Float, "tibos_06_01_2015", double(0.1f)},
      {ProgressEntry::Int, "Tibos_Ate_dragon_fruit", 4},
      {ProgressEntry::Int, "Sticker_first_touchme", 20809},
      {ProgressEntry::Int, "Tibos_CareSinceDay", 20800},
  };
  return f;
}

// A file of the one setting written as given.
std::string withSetting(const std::string& setting, int version = 1) {
  // The setting goes in unchecked and unescaped, so a caller can pass an empty string for an empty
  // list, two settings joined by a comma, or one with a field left out.
  return "{\"format\": \"florbin-progress\", \"version\": " + std::to_string(version) + ", \"settings\": [" + setting +
         "]}";
}

}  // namespace

TEST(ProgressFormatRules, WrittenAndReadBackValueForValue) {
  const ProgressFile f = everyKind();
  const std::string text = progressJson(f);
  ProgressFile back;
  std::string why;
  // The whole text is printed on failure because the reason alone may not show which entry was
  // written badly.
  ASSERT_TRUE(readProgressJson(text, &back, &why)) << why << "\n" << text;
  EXPECT_EQ(back.version, kProgressVersion);
  EXPECT_EQ(back.exportedAt, f.exportedAt);
  EXPECT_EQ(back.entries, f.entries);
  // One setting a line, as a person reads it.
  EXPECT_NE(text.find("\n    {\"key\": \"soundOn\", \"type\": \"bool\", \"value\": false}"), std::string::npos);
  // The largest int must appear in plain digits: the reader refuses an int written with an
  // exponent, even a whole one such as 1e3.
  EXPECT_NE(text.find("\"value\": 2147483647}"), std::string::npos);
}

TEST(ProgressFormatRules, AnEmptyStoreIsAFileWithNoSettings) {
  ProgressFile back;
  std::string why;
  // A default ProgressFile must still be written with its format, version and an empty settings
  // list, since a file lacking one of these is refused in the cases below.
  ASSERT_TRUE(readProgressJson(progressJson(ProgressFile{}), &back, &why)) << why;
  EXPECT_TRUE(back.entries.empty());
}

TEST(ProgressFormatRules, AFileThatIsNotOneIsRefusedWithItsReason) {
  // A good text is the base for the cut and lengthened cases, so the missing end or the extra x is
  // the one thing wrong with them.
  const std::string good = progressJson(everyKind());
  // Each reason is only a part of the message to look for. Some texts are proper JSON and are
  // still refused: 100 nested brackets are balanced but count as damaged, 1e3 equals 1000 but is
  // not written as a whole number, and 31 February has the form of a diary key but is no day. The
  // key with a zero character inside must be compared at its full length, not cut at the zero.
  const struct {
    std::string text, reason;
  } cases[] = {
      {"", "damaged"},
      {good.substr(0, good.size() / 2), "damaged"},
      {good.substr(0, good.size() - 3), "damaged"},
      {good + "x", "damaged"},
      {"[1, 2, 3]", "damaged"},
      {"\x89PNG\r\n\x1a\n", "damaged"},
      {std::string(100, '[') + std::string(100, ']'), "damaged"},
      {"{\"format\": \"something-else\", \"version\": 1, \"settings\": []}", "not a Florbin progress file"},
      {"{\"version\": 1, \"settings\": []}", "not a Florbin progress file"},
      {"{\"format\": \"florbin-progress\", \"settings\": []}", "no format version"},
      {withSetting("", 2), "newer Florbin (format version 2"},
      {withSetting("", 99999999), "newer Florbin"},
      {"{\"format\": \"florbin-progress\", \"version\": 1}", "no list of settings"},
      {withSetting("{\"key\": \"soundOn\", \"type\": \"bool\"}"), "not written as"},
      {withSetting("{\"key\": \"soundOn\", \"type\": \"text\", \"value\": true}"), "unknown type"},
      {withSetting("{\"key\": \"soundOn\", \"type\": \"bool\", \"value\": 1}"), "wrong kind"},
      {withSetting("{\"key\": \"soundOn\", \"type\": \"int\", \"value\": 1}"), "should be a bool"},
      {withSetting("{\"key\": \"SwipeMe_PlayingCounter\", \"type\": \"int\", \"value\": 3.5}"), "fraction"},
      {withSetting("{\"key\": \"SwipeMe_PlayingCounter\", \"type\": \"int\", \"value\": 1e3}"), "fraction"},
      {withSetting("{\"key\": \"SwipeMe_PlayingCounter\", \"type\": \"int\", \"value\": -1}"), "cannot reach"},
      {withSetting("{\"key\": \"SwipeMe_PlayingCounter\", \"type\": \"int\", \"value\": 2147483648}"), "cannot reach"},
      {withSetting("{\"key\": \"SwipeMe_PlayingCounter\", \"type\": \"int\", \"value\": 99999999999999999999999}"),
       "cannot reach"},
      {withSetting("{\"key\": \"TouchMe_BestResult_GotPoint\", \"type\": \"float\", \"value\": 1e999}"),
       "cannot reach"},
      {withSetting("{\"key\": \"TouchMe_BestResult_GotPoint\", \"type\": \"float\", \"value\": 2147483904}"),
       "cannot reach"},
      {withSetting("{\"key\": \"SpiderDrop_BestResult_GotPoint\", \"type\": \"float\", \"value\": -0.5}"),
       "cannot reach"},
      {withSetting("{\"key\": \"tibos_05_01_2015\", \"type\": \"float\", \"value\": 5.5}"), "cannot reach"},
      {withSetting("{\"key\": \"tibos_31_02_2015\", \"type\": \"float\", \"value\": 1}"), "not something"},
      {withSetting("{\"key\": \"RescueMe_BestResult_Level\", \"type\": \"int\", \"value\": 0}"), "cannot reach"},
      {withSetting("{\"key\": \"Sticker_made_up\", \"type\": \"int\", \"value\": 20000}"), "not something"},
      {withSetting("{\"key\": \"Sticker_giggles\", \"type\": \"int\", \"value\": 0}"), "cannot reach"},
      {withSetting("{\"key\": \"Tibos_Ate_../../x\", \"type\": \"int\", \"value\": 1}"), "not something"},
      {withSetting("{\"key\": \"DROP TABLE settings\", \"type\": \"int\", \"value\": 1}"), "not something"},
      {withSetting("{\"key\": \"soundOn\", \"type\": \"bool\", \"value\": true}, "
                   "{\"key\": \"soundOn\", \"type\": \"bool\", \"value\": false}"),
       "twice"},
      {withSetting("{\"key\": \"sound\\u0000On\", \"type\": \"bool\", \"value\": true}"), "not something"},
  };
  for (const auto& c : cases) {
    ProgressFile out;
    // The output starts with an entry of its own, so the size check at the end of the loop fails
    // if a refused text clears the list or adds the settings read before the bad one.
    out.entries = {{ProgressEntry::Int, "kept", 1}};
    std::string why;
    EXPECT_FALSE(readProgressJson(c.text, &out, &why)) << c.text.substr(0, 120);
    // Checking the reason as well as the refusal shows that the text failed on the intended rule
    // and not on an earlier one.
    EXPECT_NE(why.find(c.reason), std::string::npos) << why << " / " << c.text.substr(0, 120);
    ASSERT_EQ(out.entries.size(), 1u) << "a refused file changes nothing";
  }
}

TEST(ProgressFormatRules, FloatsComeBackAsTheFloatsTheGameKeeps) {
  ProgressFile back;
  std::string why;
  ASSERT_TRUE(readProgressJson(withSetting("{\"key\": \"tibos_05_01_2015\", \"type\": \"float\", \"value\": 0.1}"),
                               &back, &why))
      << why;
  // The text's 0.1 must be rounded to a float before it is kept as a double, giving about
  // 0.10000000149. Kept as the double 0.1, it would differ from the same value read out of the
  // store.
  EXPECT_EQ(back.entries.at(0).value, double(0.1f));
}

TEST(ProgressFormatRules, TheNewestProgressFileOfAFolder) {
  EXPECT_EQ(progressFileName("2026-12-22", 3), "florbin-progress-2026-12-22-3.json");
  EXPECT_EQ(newestProgressFile({}), "");
  // Neither a name without date and number nor one with more after .json counts, and with no
  // candidate left the answer is the empty string.
  EXPECT_EQ(newestProgressFile({"notes.txt", "florbin-progress.json", "florbin-progress-2026-12-22-1.json.bak"}), "");
  // The date decides first, so number 40 of 30 November loses. Within a day the numbers compare as
  // numbers: 10 beats 2, although as text "10" sorts before "2". The number must be digits only,
  // or "+11" would win here.
  EXPECT_EQ(newestProgressFile({"florbin-progress-2026-12-22-2.json", "florbin-progress-2026-12-22-10.json",
                                "florbin-progress-2026-11-30-40.json", "florbin-progress-2026-12-22- 9.json",
                                "florbin-progress-2026-12-22-+11.json"}),
            "florbin-progress-2026-12-22-10.json");
  EXPECT_EQ(newestProgressFile({"florbin-progress-2025-12-31-1.json", "florbin-progress-2026-01-01-1.json"}),
            "florbin-progress-2026-01-01-1.json");
}
