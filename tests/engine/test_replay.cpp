/*
 * Checks the reader and writer of replay scripts, the text lines that give a time, an event name
 * and that event's fields. Scripts are built as strings and handed to `parseReplay`, which fills a
 * caller's event vector and, on refusal, an error string; the tests then look at those two
 * outputs. Refusals are matched mostly by the start of the message, so the wording and line
 * numbers are part of what is pinned here. The round-trip tests join `formatReplayEvent` to
 * `parseReplay`, so a change to the syntax on one side has to be made on the other as well.
 */
#include <gtest/gtest.h>

#include "engine/replay.h"

namespace {

// Ten lines yield seven events, because the two comments and the blank line add none. The lines
// also mix in leading spaces, a tab as separator and a CRLF ending, none of which may leak into a
// field.
TEST(Replay, ParsesAWholeScript) {
  const std::string script =
      "# feed the pet\n"
      "\n"
      "0 down 240 400\n"
      "  0.5\tmove 250.5 -3\n"
      "0.5 up 1e2 0.25\r\n"
      "   # indented comment\n"
      "1 shot shots/room.png\n"
      "1.5 background\n"
      "3 foreground\n"
      "4 quit\n";
  std::vector<eng::ReplayEvent> events;
  std::string error;
  ASSERT_TRUE(eng::parseReplay(script, &events, &error)) << error;
  // Has to be an ASSERT: the loop and the point checks below index by position, and with fewer
  // events they would read past the end.
  ASSERT_EQ(events.size(), 7u);
  using K = eng::ReplayEvent;
  const K::Kind kinds[] = {K::Down, K::Move, K::Up, K::Shot, K::Background, K::Foreground, K::Quit};
  // The move and the up share 0.5, so equal times are accepted and keep their script order. Exact
  // comparison works because each of these values is exact in binary.
  const double times[] = {0, 0.5, 0.5, 1, 1.5, 3, 4};
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].kind, kinds[i]) << i;
    EXPECT_EQ(events[i].time, times[i]) << i;
  }
  EXPECT_EQ(events[0].point, eng::Vec2(240, 400));
  EXPECT_EQ(events[1].point, eng::Vec2(250.5f, -3));
  EXPECT_EQ(events[2].point, eng::Vec2(100, 0.25f));
  EXPECT_EQ(events[3].file, "shots/room.png");
}

TEST(Replay, EmptyAndCommentOnlyScriptsHaveNoEvents) {
  // Starts with three stale events, so an empty result proves that the parser clears the caller's
  // vector even when the script gives it nothing to add.
  std::vector<eng::ReplayEvent> events(3);
  std::string error;
  EXPECT_TRUE(eng::parseReplay("", &events, &error));
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(eng::parseReplay("# nothing\n\n   \n", &events, &error));
  EXPECT_TRUE(events.empty());
}

TEST(Replay, BadLinesAreRefusedWithTheirNumber) {
  struct Case {
    std::string script;
    std::string error;  // the start of the message
  };
  const Case cases[] = {
      {"0 jump 1 2\n", "line 1: unknown event \"jump\""},
      {"# c\n0 down 1 2\nabc down 1 2\n", "line 3: the time \"abc\""},
      {"-1 down 1 2\n", "line 1: the time \"-1\""},
      {"0x10 quit\n", "line 1: the time \"0x10\""},
      {"inf quit\n", "line 1: the time \"inf\""},
      {"nan quit\n", "line 1: the time \"nan\""},
      {"1e400 quit\n", "line 1: the time \"1e400\""},
      {"2 down 1 2\n\n1 up 1 2\n", "line 3: the time 1 is earlier"},
      {"0 down 1\n", "line 1: \"down\" takes x and y, got 1"},
      {"0 move 1 2 3\n", "line 1: \"move\" takes x and y, got 3"},
      {"0 up a 2\n", "line 1: the point \"a 2\""},
      {"0 up 1 nan\n", "line 1: the point \"1 nan\""},
      {"0 up 1 1e999\n", "line 1: the point \"1 1e999\""},
      {"0 shot\n", "line 1: \"shot\" takes one file name, got 0"},
      {"0 shot a.png b.png\n", "line 1: \"shot\" takes one file name, got 2"},
      {"0 shot room.jpg\n", "line 1: a shot needs a file name ending in .png"},
      {"0 shot .png\n", "line 1: a shot needs a file name ending in .png"},
      {"0 quit now\n", "line 1: \"quit\" takes no fields, got 1"},
      {"0 background 1\n", "line 1: \"background\" takes no fields"},
      {"5\n", "line 1: an event is missing"},
      {"0 DOWN 1 2\n", "line 1: unknown event \"DOWN\""},
      {"0 key\n", "line 1: \"key\" takes one key name, got 0"},
      {"0 key Left Right\n", "line 1: \"key\" takes one key name, got 2"},
      {"0 key left\n",
       "line 1: unknown key \"left\" (Left, Right, Up, Down, W, A, S, D, P, Escape, F1, Tab, BackTab, Return, "
       "Space, N, G, H, O, T or R)"},
      {"0 key Q\n", "line 1: unknown key \"Q\""},
      {"0 key Esc\n", "line 1: unknown key \"Esc\""},
      {"0 key Shift+Tab\n", "line 1: unknown key \"Shift+Tab\""},
      {"0 key Enter\n", "line 1: unknown key \"Enter\""},
      {"0 unfocus now\n", "line 1: \"unfocus\" takes no fields, got 1"},
      {std::string("0 shot a\0.png\n", 14), "line 1: the line holds a NUL byte"},
      // Absurd values: times past the longest run, points no screen has, huge or binary lines.
      {"1e300 quit\n", "line 1: the time \"1e300\" is not a number of seconds from 0 to 86400"},
      {"100000 down 1 2\n", "line 1: the time \"100000\""},
      {"86400.001 quit\n", "line 1: the time \"86400.001\""},
      {"0 down 1e300 2\n", "line 1: the point \"1e300 2\""},
      {"0 down 1 -1e7\n", "line 1: the point \"1 -1e7\""},
      {"0 down 1 1e309\n", "line 1: the point \"1 1e309\""},
      {"0 down 1 2 " + std::string(5000, '7') + "\n", "line 1: the line is longer than 4096 characters"},
      {"\x01\xff\x7f down 1 2\n", "line 1: the time \"\\x01\\xff\\x7f\""},
      {"0 " + std::string(3000, 'w') + "\n",
       "line 1: unknown event \"" + std::string(40, 'w') + "...\" (3000 characters)"},
  };
  for (const Case& c : cases) {
    std::vector<eng::ReplayEvent> events;
    std::string error;
    EXPECT_FALSE(eng::parseReplay(c.script, &events, &error)) << c.script;
    // Only the start is compared, so a row may leave out the tail of a long message. If the real
    // message is shorter, `substr` returns what there is and the check fails without throwing.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << "script: " << c.script << "\nerror: " << error;
    // A refusal leaves no partial result: in the row whose third line is bad, the valid down event
    // before it must be gone too.
    EXPECT_TRUE(events.empty());
  }
}

// The longest run's last moment and the farthest touch are still events; a script larger than
// 64 MiB is refused whole.
TEST(Replay, LimitsAreInclusiveAndHugeScriptsAreRefused) {
  std::vector<eng::ReplayEvent> events;
  std::string error;
  EXPECT_TRUE(eng::parseReplay("0 down -1e6 1e6\n86400 quit\n", &events, &error)) << error;
  EXPECT_EQ(events.size(), 2u);
  // One byte over the limit, and nothing but newlines, so no line has content to object to and the
  // size is the sole ground for refusal.
  std::string huge(eng::kLargestReplayBytes + 1, '\n');
  EXPECT_FALSE(eng::parseReplay(huge, &events, &error));
  // Compared in full, since this message concerns the script as a whole and carries no line
  // number.
  EXPECT_EQ(error, "is larger than 64 MiB");
}

TEST(Replay, FormattedEventsReadBackTheSame) {
  using K = eng::ReplayEvent;
  // Times must not decrease from row to row, as the rows are joined into one script and the parser
  // refuses an earlier time. The checks below pick rows by index, so a row inserted in the middle
  // shifts them; add new ones at the end. Values such as 0.016666666666666666 and 240.33333f come
  // back equal only if enough digits are written.
  std::vector<eng::ReplayEvent> events = {
      {K::Down, 0, {240, 400}, "", ""},
      {K::Move, 0.016666666666666666, {240.33333f, 399.1f}, "", ""},
      {K::Up, 1.2345678901234, {-0.5f, 1e-3f}, "", ""},
      {K::Shot, 2, {}, "out/frame.png", ""},
      {K::Background, 2.5, {}, "", ""},
      {K::Foreground, 2.5, {}, "", ""},
      {K::Key, 2.5, {}, "", "Left"},
      {K::Key, 2.75, {}, "", "F1"},
      {K::Unfocus, 3, {}, "", ""},
      {K::Key, 3, {}, "", "Escape"},
      {K::Pad, 3, {}, "", "a", K::Press},
      {K::Pad, 3.5, {}, "", "dpleft", K::Hold},
      {K::Pad, 4, {}, "", "dpleft", K::Release},
      {K::Pad, 4, {}, "", "", K::Unplug},
      {K::Pad, 5, {}, "", "", K::Plug},
      {K::Key, 5, {}, "", "Tab"},
      {K::Key, 5, {}, "", "BackTab"},
      {K::Key, 5.5, {}, "", "Return"},
      {K::Key, 5.5, {}, "", "Space"},
      {K::Quit, 1000, {}, "", ""},
  };
  std::string script;
  // The formatter returns a line without its newline, so it is added here.
  for (const auto& e : events) script += eng::formatReplayEvent(e) + "\n";
  EXPECT_EQ(eng::formatReplayEvent(events[0]), "0 down 240 400");
  EXPECT_EQ(eng::formatReplayEvent(events[3]), "2 shot out/frame.png");
  EXPECT_EQ(eng::formatReplayEvent(events[4]), "2.5 background");
  EXPECT_EQ(eng::formatReplayEvent(events[6]), "2.5 key Left");
  EXPECT_EQ(eng::formatReplayEvent(events[8]), "3 unfocus");
  EXPECT_EQ(eng::formatReplayEvent(events[10]), "3 pad a");
  EXPECT_EQ(eng::formatReplayEvent(events[11]), "3.5 pad dpleft down");
  EXPECT_EQ(eng::formatReplayEvent(events[12]), "4 pad dpleft up");
  EXPECT_EQ(eng::formatReplayEvent(events[13]), "4 pad unplug");
  std::vector<eng::ReplayEvent> back;
  std::string error;
  ASSERT_TRUE(eng::parseReplay(script, &back, &error)) << error << "\n" << script;
  ASSERT_EQ(back.size(), events.size());
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(back[i].kind, events[i].kind) << i;
    EXPECT_EQ(back[i].time, events[i].time) << i;
    EXPECT_EQ(back[i].point, events[i].point) << i;
    EXPECT_EQ(back[i].file, events[i].file) << i;
    EXPECT_EQ(back[i].key, events[i].key) << i;
    // Compared for the other kinds too: a row that leaves out the pad action holds its default,
    // and the parser must produce that same value.
    EXPECT_EQ(back[i].pad, events[i].pad) << i;
  }
}

// A gamepad line names a button as SDL names it, pressed (nothing after it), held (down) or let
// go (up); or the pad coming and going.
TEST(Replay, PadLinesNameAButtonAndWhatItDid) {
  using K = eng::ReplayEvent;
  // These lines have no final newline, so they also show that the last line of a script needs
  // none. The button name lands in `key`, which stays empty for plug and unplug.
  const struct Case {
    const char* line;
    const char* button;
    K::PadAction action;
  } cases[] = {
      {"1 pad a", "a", K::Press},
      {"1 pad start", "start", K::Press},
      {"1 pad rightshoulder down", "rightshoulder", K::Hold},
      {"1 pad dpright up", "dpright", K::Release},
      {"1 pad plug", "", K::Plug},
      {"1 pad unplug", "", K::Unplug},
  };
  for (const Case& c : cases) {
    std::vector<eng::ReplayEvent> events;
    std::string error;
    ASSERT_TRUE(eng::parseReplay(c.line, &events, &error)) << c.line << ": " << error;
    ASSERT_EQ(events.size(), 1u) << c.line;
    EXPECT_EQ(events[0].kind, K::Pad) << c.line;
    EXPECT_EQ(events[0].key, c.button) << c.line;
    EXPECT_EQ(events[0].pad, c.action) << c.line;
    // Works as an exact comparison because each line is already in the form the writer uses, with
    // single spaces and the shortest number.
    EXPECT_EQ(eng::formatReplayEvent(events[0]), c.line);
  }
  // Plug and unplug count as such only when they stand alone: followed by "down", "plug" is looked
  // up as a button and is unknown. Button names are case-sensitive, so "A" is refused where "a" is
  // accepted.
  const struct Bad {
    const char* line;
    const char* error;
  } bad[] = {
      {"0 pad", "line 1: \"pad\" takes a button with down or up, plug or unplug, got 0 field(s)"},
      {"0 pad a down now", "line 1: \"pad\" takes a button with down or up, plug or unplug, got 3 field(s)"},
      {"0 pad A",
       "line 1: unknown pad button \"A\" (a, b, x, y, back, start, leftshoulder, rightshoulder, dpup, "
       "dpdown, dpleft or dpright; or plug, unplug)"},
      {"0 pad guide", "line 1: unknown pad button \"guide\""},
      {"0 pad plug down", "line 1: unknown pad button \"plug\""},
      {"0 pad a held", "line 1: a pad button is held \"down\" or let go \"up\", got \"held\""},
  };
  for (const Bad& b : bad) {
    std::vector<eng::ReplayEvent> events;
    std::string error;
    EXPECT_FALSE(eng::parseReplay(b.line, &events, &error)) << b.line;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the message begins with the expected text.
    EXPECT_EQ(error.rfind(b.error, 0), 0u) << b.line << ": " << error;
  }
}

}  // namespace
