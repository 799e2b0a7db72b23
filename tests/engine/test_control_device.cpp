// The controls in use and the prompts that follow them: every pad button stands for the key whose
// prompt it takes, and a prompt names the pad's button only while the pad is in use.
#include <gtest/gtest.h>

#include "engine/control_device.h"
#include "engine/pad_buttons.h"
#include "engine/replay.h"

namespace {

// Leaves the keys in use, as the next test expects them.
struct KeysAfterwards {
  // The device in use and the pad family outlive a test, so a destructor puts both back, whichever
  // way the test ends. Without it a later test in the same process would start with the pad in use
  // and PlayStation labels.
  ~KeysAfterwards() {
    eng::useControlDevice(eng::ControlDevice::Keys);
    eng::setPadFamily(eng::PadFamily::Xbox);
  }
};

// The table is checked both ways: button to key and key back to button, so no two rows with a key
// may share that key.
TEST(PadButtons, EachButtonTheGameUsesStandsForAKeyAndOnlyTheMovingAndHeldOnesRepeat) {
  const struct Case {
    const char* button;
    const char* key;  // null: the game does not use it
    bool repeats;
  } cases[] = {
      {"dpup", "Up", true},           {"dpdown", "Down", true},
      {"dpleft", "Left", true},       {"dpright", "Right", true},
      {"a", "Return", false},         {"b", "Escape", false},
      {"x", "Space", false},          {"start", "P", false},
      {"back", "F1", false},          {"leftshoulder", "BackTab", true},
      {"rightshoulder", "Tab", true}, {"y", "H", true},
      {"guide", nullptr, false},      {"A", nullptr, false},
  };
  for (const Case& c : cases) {
    const eng::PadButtonKey* k = eng::padButtonKey(c.button);
    // The last two rows expect null: "guide" has no key, and "A" shows that button names are
    // matched by case, since "a" is Return. There is no entry to look into, so the other checks
    // are skipped.
    if (!c.key) {
      EXPECT_EQ(k, nullptr) << c.button;
      continue;
    }
    // ASSERT rather than EXPECT, because the next lines read through k.
    ASSERT_NE(k, nullptr) << c.button;
    EXPECT_STREQ(k->key, c.key) << c.button;
    EXPECT_EQ(k->repeats, c.repeats) << c.button;
    EXPECT_EQ(eng::padButtonForKey(c.key), c.button) << "the way back, for prompts";
    EXPECT_TRUE(eng::isReplayPadButton(c.button)) << c.button << " can be written in a replay";
  }
  EXPECT_EQ(eng::padButtonForKey("W"), "") << "the letters' moves are the d-pad's already";
}

TEST(PadButtons, LabelsAreThoseOnEachFamilysButtons) {
  using F = eng::PadFamily;
  const struct Case {
    const char* button;
    F family;
    const char* label;
  } cases[] = {
      {"a", F::Xbox, "A"},
      {"a", F::PlayStation, "Cross"},
      {"a", F::Nintendo, "A"},
      {"b", F::PlayStation, "Circle"},
      {"y", F::PlayStation, "Triangle"},
      {"start", F::Xbox, "Start"},
      {"start", F::PlayStation, "Options"},
      {"start", F::Nintendo, "+"},
      {"back", F::Nintendo, "-"},
      {"leftshoulder", F::Xbox, "LB"},
      {"rightshoulder", F::PlayStation, "R1"},
      {"dpleft", F::Nintendo, "D-pad left"},
  };
  // Labels are C strings, so the text is compared and not the pointers. An unknown button gives
  // null, not an empty label.
  for (const Case& c : cases) EXPECT_STREQ(eng::padButtonLabel(c.button, c.family), c.label) << c.button;
  EXPECT_EQ(eng::padButtonLabel("paddle1", F::Xbox), nullptr);
}

TEST(ControlDevice, PromptsNameThePadsButtonsOnlyWhileThePadIsInUse) {
  KeysAfterwards keys;
  EXPECT_EQ(eng::controlDevice(), eng::ControlDevice::Keys);
  EXPECT_STREQ(eng::promptText("P: pause", "Start: pause"), "P: pause");
  EXPECT_EQ(eng::controlLabel("Escape", "Esc"), "Esc");
  // The counter is never reset here, so only its growth is checked: from n, taking the pad gives n
  // + 1, another family n + 2, and taking the pad again leaves n + 2.
  const unsigned before = eng::controlDeviceChanges();
  eng::useControlDevice(eng::ControlDevice::Pad);
  EXPECT_EQ(eng::controlDeviceChanges(), before + 1);
  EXPECT_STREQ(eng::promptText("P: pause", "Start: pause"), "Start: pause");
  // Two steps: Escape belongs to button "b", and "b" reads "B" on Xbox and "Circle" on
  // PlayStation. The second argument is the text for the keys, and also the answer when no button
  // sends the key.
  EXPECT_EQ(eng::controlLabel("Escape", "Esc"), "B");
  EXPECT_EQ(eng::controlLabel("W", "W"), "W") << "no button sends it: the key's own name";
  eng::setPadFamily(eng::PadFamily::PlayStation);
  EXPECT_EQ(eng::controlDeviceChanges(), before + 2) << "the labels changed";
  EXPECT_EQ(eng::controlLabel("Escape", "Esc"), "Circle");
  eng::useControlDevice(eng::ControlDevice::Pad);
  EXPECT_EQ(eng::controlDeviceChanges(), before + 2) << "no change, nothing stale";
  eng::useControlDevice(eng::ControlDevice::Keys);
  EXPECT_EQ(eng::controlLabel("Escape", "Esc"), "Esc");
  // Going back to the keys must not lose the family: P belongs to "start", which still reads
  // "Options".
  eng::useControlDevice(eng::ControlDevice::Pad);
  EXPECT_EQ(eng::controlLabel("P", "P"), "Options") << "the pad comes back with its own labels";
}

}  // namespace
