// Named places of a translated text filled in once each, in one pass.
#include <gtest/gtest.h>

#include "app/storage_notice.h"
#include "app/text_fill.h"
#include "engine/settings.h"
#include "support/languages.h"

namespace {

TEST(TextFill, EachPlaceIsFilledWhereverItStandsAndValuesAreNeverFilledAgain) {
  // The value for {file} itself contains {folder}. Filling an inserted value again would give
  // ~/data.db, so the expected {folder}.db shows that inserted text is not searched.
  const std::vector<std::pair<std::string, std::string>> places = {{"{folder}", "~/data"}, {"{file}", "{folder}.db"}};
  EXPECT_EQ(fillIn("kept as {folder}/{file}", places), "kept as ~/data/{folder}.db");
  EXPECT_EQ(fillIn("{file} in {folder}", places), "{folder}.db in ~/data");  // another order
  // A name in braces that the list lacks stays as written, braces included.
  EXPECT_EQ(fillIn("no places {here}", places), "no places {here}");
  // A place that occurs twice gets its value both times, even with nothing between.
  EXPECT_EQ(fillIn("{folder}{folder}", places), "~/data~/data");
  EXPECT_EQ(fillIn("", places), "");
}

TEST(TextFill, AStorageNoticeShowsInTheLanguageShownWithItsFolderAndFile) {
  eng::StoreTrouble trouble;
  trouble.kind = eng::StoreTrouble::DamagedSetAside;
  trouble.file = "settings.sqlite.damaged-1";
  EXPECT_EQ(storageNoticeText(trouble, "~/.local/share/florbin"),
            "Your old progress file was damaged and kept as ~/.local/share/florbin/settings.sqlite.damaged-1; "
            "starting fresh");
  // The same trouble is asked about twice; the sentence changes only because this object now
  // exists, so it must live until the second call.
  ShownLanguage german("de");
  ASSERT_TRUE(german.ok());
  EXPECT_EQ(storageNoticeText(trouble, "~/.local/share/florbin"),
            "Deine alte Spielstanddatei war beschädigt und liegt jetzt unter "
            "~/.local/share/florbin/settings.sqlite.damaged-1; es geht frisch los");
}

}  // namespace
