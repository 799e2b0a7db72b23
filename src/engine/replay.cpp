/*
 * Turns replay scripts into lists of events, and single events back into script lines. parseReplay
 * cuts the text into lines and fields and hands them to parseEventLine, which checks the time,
 * looks the event's word up in one table and stores what that kind carries; pad lines branch off
 * to parsePadFields. A line parser that refuses its input leaves the reason in `what`, and
 * parseReplay puts the line number before it. formatReplayEvent takes its words from the same
 * table, so reading and writing agree on them.
 */
#include "engine/replay.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/number_text.h"
#include "engine/settings.h"

namespace eng {

namespace {

struct Verb {
  ReplayEvent::Kind kind;
  // Compared with the line's field count less two, for the time and the event's word: "1.5 down 10
  // 20" has four fields, which leaves 2.
  size_t fields;      // after the time
  const char* shape;  // what the fields are, for a message
};

// The table lives as long as the process, so verbName may hand out pointers to its keys. The count
// for "pad" is not consulted, because parseEventLine branches off before the count check.
const std::map<std::string, Verb>& verbs() {
  static const std::map<std::string, Verb> table = {
      {"down", {ReplayEvent::Down, 2, "x and y"}},
      {"move", {ReplayEvent::Move, 2, "x and y"}},
      {"up", {ReplayEvent::Up, 2, "x and y"}},
      {"shot", {ReplayEvent::Shot, 1, "one file name"}},
      {"background", {ReplayEvent::Background, 0, "no fields"}},
      {"foreground", {ReplayEvent::Foreground, 0, "no fields"}},
      {"quit", {ReplayEvent::Quit, 0, "no fields"}},
      {"back", {ReplayEvent::Back, 0, "no fields"}},
      {"mute", {ReplayEvent::Mute, 0, "no fields"}},
      {"unmute", {ReplayEvent::Unmute, 0, "no fields"}},
      {"key", {ReplayEvent::Key, 1, "one key name"}},
      {"unfocus", {ReplayEvent::Unfocus, 0, "no fields"}},
      {"hover", {ReplayEvent::Hover, 2, "x and y"}},
      {"pad", {ReplayEvent::Pad, 1, "a button with down or up, plug or unplug"}},
  };
  return table;
}

// SDL's names of the keys the desktop hands to the game.
// "BackTab" is Shift+Tab.
constexpr const char* kReplayKeys[] = {"Left", "Right",   "Up",     "Down",  "W", "A", "S", "D", "P", "Escape", "F1",
                                       "Tab",  "BackTab", "Return", "Space", "N", "G", "H", "O", "T", "R"};

// SDL's names of the gamepad buttons the desktop hands to the game.
constexpr const char* kReplayPadButtons[] = {
    "a", "b", "x", "y", "back", "start", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright"};

// "a, b, ... or z" of a table of names.
template <size_t N>
std::string spokenList(const char* const (&names)[N]) {
  std::string list;
  // The first name gets no separator, the last one " or " and those between a comma: three names
  // read "a, b or c".
  for (size_t i = 0; i < N; ++i) list += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string(names[i]);
  return list;
}

// The match is exact, case included: "left" is not the key "Left".
template <size_t N>
bool listed(const char* const (&names)[N], const std::string& name) {
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

// Searches the table by value; each kind stands in it once, so the first match is the only one.
const char* verbName(ReplayEvent::Kind kind) {
  for (const auto& [name, verb] : verbs()) {
    if (verb.kind == kind) return name.c_str();
  }
  return "?";
}

// A plain decimal number: optional minus, digits with an optional fraction, optional exponent.
// Hexadecimal, "inf" and "nan" are refused.
bool parseNumber(const std::string& text, bool allowSign, double* out) {
  size_t i = 0, n = text.size();
  // Without allowSign the minus stays unread, no digit is found and the text is refused; a leading
  // plus is refused either way.
  if (i < n && text[i] == '-' && allowSign) ++i;
  // Counts digits on both sides of the point together, so "5." and ".5" pass while "." alone
  // fails.
  size_t digits = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  // Leftover characters refuse the text: "0x10" stops at the x. strtod would accept such forms, so
  // it runs only after this check.
  if (i != n) return false;
  double v = std::strtod(text.c_str(), nullptr);
  // A well-formed exponent can still overflow: "1e999" becomes infinity and is refused here.
  if (!std::isfinite(v)) return false;
  *out = v;
  return true;
}

// A carriage return separates like a blank, so scripts with CRLF line ends parse too. No field is
// ever empty, which lets parseReplay read the first character of the first one.
std::vector<std::string> splitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  for (char c : line) {
    if (c == ' ' || c == '\t' || c == '\r') {
      if (!field.empty()) fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  if (!field.empty()) fields.push_back(field);
  return fields;
}

bool endsWith(const std::string& s, const std::string& tail) {
  // The size test comes first, because the subtraction would wrap round for a string shorter than
  // the tail.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A field as it is quoted in a message: cut after 40 characters, so a huge line stays readable.
std::string quoted(const std::string& field) {
  constexpr size_t kShown = 40;
  std::string shown;
  // The limit counts characters of the field, not of the message: one unprintable byte is shown as
  // four characters, such as \x07.
  for (size_t i = 0; i < field.size() && i < kShown; ++i) {
    const unsigned char c = static_cast<unsigned char>(field[i]);
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02x", c);
    shown += c >= 0x20 && c < 0x7f ? std::string(1, char(c)) : std::string(hex);  // binary bytes stay visible
  }
  if (field.size() <= kShown) return "\"" + shown + "\"";
  return "\"" + shown + "...\" (" + std::to_string(field.size()) + " characters)";
}

// The fields of a pad line: "plug", "unplug", or a button with nothing (a press and release),
// "down" (held) or "up" (let go).
bool parsePadFields(const std::vector<std::string>& f, ReplayEvent* e, std::string* what) {
  // Cannot wrap below zero: parseEventLine has already made sure of a time and an event word.
  const size_t fields = f.size() - 2;
  // Tested before the button names, since these two words are not among them. `key` stays empty
  // for both.
  if (fields == 1 && (f[2] == "plug" || f[2] == "unplug")) {
    e->pad = f[2] == "plug" ? ReplayEvent::Plug : ReplayEvent::Unplug;
    return true;
  }
  if (fields < 1 || fields > 2) {
    *what = "\"pad\" takes a button with down or up, plug or unplug, got " + std::to_string(fields) + " field(s)";
    return false;
  }
  if (!isReplayPadButton(f[2])) {
    *what = "unknown pad button " + quoted(f[2]) + " (" + replayPadButtonList() + "; or plug, unplug)";
    return false;
  }
  if (fields == 2 && f[3] != "down" && f[3] != "up") {
    *what = "a pad button is held \"down\" or let go \"up\", got " + quoted(f[3]);
    return false;
  }
  e->key = f[2];
  e->pad = fields == 1 ? ReplayEvent::Press : f[3] == "down" ? ReplayEvent::Hold : ReplayEvent::Release;
  return true;
}

// Reads one non-blank event line; on failure sets `what` to the reason.
bool parseEventLine(const std::vector<std::string>& f, double previous, ReplayEvent* e, std::string* what) {
  double t;
  if (!parseNumber(f[0], false, &t) || t > kLongestRunSeconds) {
    *what = "the time " + quoted(f[0]) + " is not a number of seconds from 0 to 86400";
    return false;
  }
  // Equal times pass, so several events may share one moment and keep their order in the script.
  if (t < previous) {
    *what = "the time " + f[0] + " is earlier than the event before it";
    return false;
  }
  if (f.size() < 2) {
    *what = "an event is missing after the time";
    return false;
  }
  auto it = verbs().find(f[1]);
  if (it == verbs().end()) {
    *what = "unknown event " + quoted(f[1]) +
            " (down, move, up, hover, shot, background, foreground, quit, back, mute, unmute, key, unfocus or pad)";
    return false;
  }
  const Verb& verb = it->second;
  e->kind = verb.kind;
  e->time = t;
  // Must come before the count check: a pad line takes one or two fields, which a single number in
  // the table cannot express.
  if (verb.kind == ReplayEvent::Pad) return parsePadFields(f, e, what);
  if (f.size() - 2 != verb.fields) {
    *what = quoted(f[1]) + " takes " + verb.shape + ", got " + std::to_string(f.size() - 2) + " field(s)";
    return false;
  }
  // Two fields stand for a point here: down, move, up and hover are the entries with that count. A
  // new event with two fields of another meaning would need its own branch.
  if (verb.fields == 2) {
    double x, y;
    // The range is checked on the doubles, before they are narrowed to the floats of the point.
    if (!parseNumber(f[2], true, &x) || !parseNumber(f[3], true, &y) || std::fabs(x) > kFarthestTouch ||
        std::fabs(y) > kFarthestTouch) {
      *what = "the point " + quoted(f[2] + " " + f[3]) + " is not two numbers from -1e6 to 1e6";
      return false;
    }
    e->point = Vec2(float(x), float(y));
  }
  if (verb.kind == ReplayEvent::Shot) {
    // The length test refuses a bare ".png", which has no name before the ending. The ending must
    // be in lower case.
    if (!endsWith(f[2], ".png") || f[2].size() == 4) {
      *what = "a shot needs a file name ending in .png, got " + quoted(f[2]);
      return false;
    }
    e->file = f[2];
  }
  if (verb.kind == ReplayEvent::Key) {
    if (!isReplayKey(f[2])) {
      *what = "unknown key " + quoted(f[2]) + " (" + replayKeyList() + ")";
      return false;
    }
    e->key = f[2];
  }
  return true;
}

// What follows "pad" on a line of this event.
std::string padFields(const ReplayEvent& e) {
  // Press writes the button alone, because parsePadFields reads a button without a second word as
  // a press and release.
  switch (e.pad) {
    case ReplayEvent::Plug: return "plug";
    case ReplayEvent::Unplug: return "unplug";
    case ReplayEvent::Hold: return e.key + " down";
    case ReplayEvent::Release: return e.key + " up";
    case ReplayEvent::Press: break;
  }
  return e.key;
}

}  // namespace

bool isReplayKey(const std::string& name) { return listed(kReplayKeys, name); }

std::string replayKeyList() { return spokenList(kReplayKeys); }

bool isReplayPadButton(const std::string& name) { return listed(kReplayPadButtons, name); }

std::string replayPadButtonList() { return spokenList(kReplayPadButtons); }

// `out` is replaced only once the whole script has parsed, so a refused one leaves the caller's
// list as it was. `error` may be null. An empty script succeeds with no events.
bool parseReplay(const std::string& text, std::vector<ReplayEvent>* out, std::string* error) {
  std::vector<ReplayEvent> events;
  std::istringstream in(text);
  std::string line;
  double previous = 0;
  if (text.size() > kLargestReplayBytes) {
    if (error) *error = "is larger than 64 MiB";
    return false;
  }
  for (int number = 1; std::getline(in, line); ++number) {
    std::string what;
    if (line.find('\0') != std::string::npos) {
      what = "the line holds a NUL byte";
    } else if (line.size() > kLongestReplayLine) {
      what = "the line is longer than 4096 characters";
    } else {
      std::vector<std::string> fields = splitFields(line);
      // Skipped lines still count in `number`, so messages match the line numbers an editor shows.
      // Blanks before the # are already gone, but a comment over the length limit has been refused
      // above.
      if (fields.empty() || fields[0][0] == '#') continue;
      ReplayEvent e;
      if (parseEventLine(fields, previous, &e, &what)) {
        previous = e.time;
        events.push_back(e);
        continue;
      }
    }
    if (error) *error = "line " + std::to_string(number) + ": " + what;
    return false;
  }
  *out = std::move(events);
  return true;
}

std::string formatReplayEvent(const ReplayEvent& e) {
  std::string line = shortestDoubleText(e.time) + " " + verbName(e.kind);
  // Kinds without fields fall to the default and end after their word.
  switch (e.kind) {
    case ReplayEvent::Down:
    case ReplayEvent::Move:
    case ReplayEvent::Up:
    case ReplayEvent::Hover: line += " " + shortestFloatText(e.point.x) + " " + shortestFloatText(e.point.y); break;
    case ReplayEvent::Shot: line += " " + e.file; break;
    case ReplayEvent::Key: line += " " + e.key; break;
    case ReplayEvent::Pad: line += " " + padFields(e); break;
    default: break;
  }
  return line;
}

}  // namespace eng
