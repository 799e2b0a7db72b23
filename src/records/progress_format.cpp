/*
 * Writes the player's progress as a small JSON file and reads such a file back, refusing anything
 * play could not have produced. Reading first parses the whole text into a Json tree, then checks
 * the format name and version, then takes the settings one by one. Each setting is matched to a
 * rule by its key, and the rule fixes its type and range. The first failure stops the reading with
 * a reason for the player, and the caller's ProgressFile is replaced only once everything has
 * passed.
 */
#include "records/progress_format.h"

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "records/play_record.h"
#include "records/record_keys.h"
#include "records/sticker_rules.h"

namespace {

// ---- writing ----

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += char(c);
    }
  }
  return out + "\"";
}

std::string valueText(const ProgressEntry& e) {
  if (e.type == ProgressEntry::Bool) return e.value != 0 ? "true" : "false";
  char text[40];
  // Whole numbers are written in full, because the reader refuses an exponent for an Int: %.9g
  // would turn 2147483647 into 2.14748365e+09.
  if (e.type == ProgressEntry::Int) std::snprintf(text, sizeof text, "%.0f", e.value);
  else std::snprintf(text, sizeof text, "%.9g", e.value);  // nine digits give every float back exactly
  return text;
}

// ---- reading: a small strict JSON reader for what the file holds ----

struct Json {
  // Tells which of the members below holds the value; the others keep their defaults.
  enum Kind { Null, Boolean, Number, Text, Array, Object } kind = Null;
  bool flag = false;
  double number = 0;
  bool integral = false;  // the number was written without a fraction or an exponent
  std::string text;
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> fields;
  // Gives the first field of that name, or null, also when this is not an object, since `fields`
  // is then empty. The pointer lives as long as this Json stays unchanged.
  const Json* field(const char* name) const {
    for (const auto& [key, value] : fields)
      if (key == name) return &value;
    return nullptr;
  }
};

// Recursive descent with one cursor, i_, which moves forward and is never set back. After a false
// the output may be half filled and the reader is of no more use. It keeps a reference to the
// text, which must outlive it.
class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : s_(text) {}
  bool document(Json* out) {
    if (!value(out, 0)) return false;
    space();
    // Anything left over fails the document, such as a second object after the first.
    return i_ == s_.size();
  }

 private:
  static constexpr int kDeepest = 8;  // the file nests three deep; deeper is not ours

  void space() {
    while (i_ < s_.size() && std::strchr(" \t\r\n", s_[i_])) ++i_;
  }
  // Steps over the character if it comes next after any space; otherwise the cursor stays on
  // whatever is there, for the caller to try something else.
  bool take(char c) {
    space();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  // Does not look at what follows the word: for truex it succeeds, and the x left behind then
  // fails in the caller, which wants a comma, a bracket or the end.
  bool word(const char* w) {
    const size_t n = std::strlen(w);
    if (s_.compare(i_, n, w) != 0) return false;
    i_ += n;
    return true;
  }
  bool value(Json* out, int depth) {
    // Bounds the recursion, so a file of endless opening brackets cannot exhaust the stack. The
    // document is depth 0, the settings list 1, an entry 2 and its values 3.
    if (depth > kDeepest) return false;
    space();
    if (i_ >= s_.size()) return false;
    const char c = s_[i_];
    if (c == '{') return object(out, depth);
    if (c == '[') return array(out, depth);
    if (c == '"') {
      out->kind = Json::Text;
      return string(&out->text);
    }
    if (word("true") || word("false")) {
      out->kind = Json::Boolean;
      // The cursor is just past the word, so the two letters behind it tell which it was: "ue" for
      // true, "se" for false.
      out->flag = s_[i_ - 1] == 'e' && s_[i_ - 2] == 'u';
      return true;
    }
    // Leaves `out` as it was made, since Null is the default kind.
    if (word("null")) return true;
    return number(out);
  }
  bool object(Json* out, int depth) {
    out->kind = Json::Object;
    ++i_;
    if (take('}')) return true;
    do {
      std::string key;
      space();
      // string() skips its first character unseen, so the quote has to be checked here. This also
      // refuses a comma before the closing brace, where a key must follow.
      if (i_ >= s_.size() || s_[i_] != '"' || !string(&key) || !take(':')) return false;
      out->fields.emplace_back(key, Json());
      if (!value(&out->fields.back().second, depth + 1)) return false;
    } while (take(','));
    return take('}');
  }
  bool array(Json* out, int depth) {
    out->kind = Json::Array;
    ++i_;
    if (take(']')) return true;
    do {
      out->items.emplace_back();
      // After a comma a value must follow, so [1,] fails: the bracket is no value.
      if (!value(&out->items.back(), depth + 1)) return false;
    } while (take(','));
    return take(']');
  }
  // The code comes from four hex digits, so it is at most 0xffff and three bytes are enough. 0xe9
  // becomes c3 a9.
  static void appendUtf8(unsigned code, std::string* out) {
    if (code < 0x80) {
      *out += char(code);
    } else if (code < 0x800) {
      *out += char(0xc0 | (code >> 6));
      *out += char(0x80 | (code & 0x3f));
    } else {
      *out += char(0xe0 | (code >> 12));
      *out += char(0x80 | ((code >> 6) & 0x3f));
      *out += char(0x80 | (code & 0x3f));
    }
  }
  bool string(std::string* out) {
    ++i_;
    while (i_ < s_.size()) {
      const unsigned char c = s_[i_++];
      if (c == '"') return true;
      // Control characters must be written as escapes, so a raw line break inside a string is
      // refused.
      if (c < 0x20) return false;
      if (c != '\\') {
        *out += char(c);
        continue;
      }
      if (i_ >= s_.size()) return false;
      const char e = s_[i_++];
      // The letters here and the characters they stand for below are paired by place: n is sixth
      // in both. strchr also finds the closing zero of its list, hence the test of e itself.
      const char* plain = std::strchr("\"\\/bfnrt", e);
      if (e && plain) {
        *out += "\"\\/\b\f\n\r\t"[plain - "\"\\/bfnrt"];
      } else if (e == 'u' && i_ + 4 <= s_.size()) {
        unsigned code = 0;
        for (int k = 0; k < 4; ++k) {
          const char h = s_[i_++];
          if (!std::isxdigit(static_cast<unsigned char>(h))) return false;
          // Setting bit 0x20 makes a letter lower case, so B and b both give 11.
          code = code * 16 + unsigned(std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (h | 0x20) - 'a' + 10);
        }
        appendUtf8(code, out);
      } else {
        return false;
      }
    }
    // The text ended before the closing quote, as in a file cut short.
    return false;
  }
  bool number(Json* out) {
    const size_t start = i_;
    if (i_ < s_.size() && s_[i_] == '-') ++i_;
    const size_t digits = i_;
    while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
    // Wants at least one digit and no leading zero: 0 and 0.5 pass, 007 and a lone minus do not.
    if (i_ == digits || (s_[digits] == '0' && i_ - digits > 1)) return false;
    // Judged by how the number is written, not by its value: 3.0 and 1e2 are not integral.
    out->integral = true;
    if (i_ < s_.size() && s_[i_] == '.') {
      out->integral = false;
      const size_t frac = ++i_;
      while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
      if (i_ == frac) return false;
    }
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      out->integral = false;
      ++i_;
      if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
      const size_t exp = i_;
      while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
      if (i_ == exp) return false;
    }
    out->kind = Json::Number;
    // The scan above has fixed the extent, so strtod sees exactly the checked characters. A number
    // too large becomes an infinity, which checkEntry refuses.
    out->number = std::strtod(s_.substr(start, i_ - start).c_str(), nullptr);
    return true;
  }

  const std::string& s_;
  size_t i_ = 0;
};

// ---- what play can leave ----

constexpr double kLastDay = 2932896;  // 9999-12-31: no later day is a day of play

// What a kept value may be: its type must match exactly, and both limits are themselves allowed.
struct KeyRule {
  const char* key;
  bool prefix;  // the key starts with `key`, followed by a name of letters, digits and "_"
  ProgressEntry::Type type;
  double lowest, highest;
};

const std::vector<KeyRule>& keyRules() {
  using E = ProgressEntry;
  // A newly saved setting needs a row here, or checkEntry refuses it; diary and sticker keys are
  // matched in ruleFor instead. Limits of Float rows apply after rounding to a float: a written
  // 2147483647 arrives as 2147483648, still within TouchMe's best.
  static const std::vector<KeyRule> rules = {
      {"soundOn", false, E::Bool, 0, 1},
      {"language", false, E::Int, 0, 99},  // the language chosen in the game, by its place in the game's list
      {"backgroundMusicOn", false, E::Bool, 0, 1},
      {"HowToPlay_", true, E::Bool, 0, 1},
      {"Tibos_LastStartAt", false, E::Float, 0, FLT_MAX},
      {"TouchMe_PlayingCounter", false, E::Int, 0, INT_MAX},
      {"TouchMe_BestResult_GotPoint", false, E::Float, 0, 2147483648.0},
      {"TouchMe_totalGotMoney", false, E::Float, 0, FLT_MAX},
      {"SpiderDrop_PlayingCounter", false, E::Int, 0, INT_MAX},
      {"SpiderDrop_BestResult_GotPoint", false, E::Float, 0, 1073741824.0},
      {"SpiderDrop_totalGotPoint", false, E::Float, 0, FLT_MAX},
      {"SwipeMe_PlayingCounter", false, E::Int, 0, INT_MAX},
      {"SwipeMe_BestResult_GotPoint", false, E::Int, 0, INT_MAX},
      {"SwipeMe_totalGotPoint", false, E::Int, 0, INT_MAX},
      {"RescueMe_PlayingCounter", false, E::Int, 0, INT_MAX},
      {"RescueMe_BestResult_Score", false, E::Int, 0, INT_MAX},
      {"RescueMe_BestResult_Level", false, E::Int, 1, INT_MAX},
      {recordkeys::kCareSinceDay, false, E::Int, 1, kLastDay},
      {recordkeys::kFedCounter, false, E::Int, 0, INT_MAX},
      {recordkeys::kShowerCounter, false, E::Int, 0, INT_MAX},
      {recordkeys::kTickleCounter, false, E::Int, 0, INT_MAX},
      {recordkeys::kTouchMeAllTime, false, E::Int, 0, INT_MAX},
      {recordkeys::kSpiderDropAllTime, false, E::Int, 0, INT_MAX},
      {recordkeys::kSwipeMeAllTime, false, E::Int, 0, INT_MAX},
      {recordkeys::kSwipeMeMostBursts, false, E::Int, 0, INT_MAX},
      {recordkeys::kRescueMeHighestLevel, false, E::Int, 1, INT_MAX},
      {recordkeys::kRescueMeTopScore, false, E::Int, 0, INT_MAX},
      {"Tibos_Ate_", true, E::Int, 0, INT_MAX},
      {"Tibos_Drank_", true, E::Int, 0, INT_MAX},
  };
  return rules;
}

bool isNamePart(const std::string& rest) {
  // A family's bare prefix is no key, so the rest may not be empty.
  if (rest.empty() || rest.size() > 64) return false;
  for (unsigned char c : rest)
    if (!std::isalnum(c) && c != '_') return false;
  return true;
}

bool isStickerKey(const std::string& key) {
  for (const Sticker& s : stickers())
    if (key == recordkeys::stickerKey(s.id)) return true;
  return false;
}

// The rule a key falls under: its own, a family's, the diary's or a sticker's.
bool ruleFor(const std::string& key, KeyRule* out) {
  int day;
  // A key of the diary's form whose date does not exist gets no match here and goes on to the
  // other rules.
  if (diaryKeyDay(key, &day)) {
    *out = {"", false, ProgressEntry::Float, -5, 5};
    return true;
  }
  if (isStickerKey(key)) {
    *out = {"", false, ProgressEntry::Int, 1, kLastDay};
    return true;
  }
  for (const KeyRule& rule : keyRules()) {
    if (!rule.prefix && key == rule.key) return *out = rule, true;
    const size_t n = std::strlen(rule.key);
    // For Tibos_Ate_apple, n is 10 and the part checked is apple. The comma copies the rule before
    // returning true.
    if (rule.prefix && key.compare(0, n, rule.key) == 0 && isNamePart(key.substr(n))) return *out = rule, true;
  }
  return false;
}

// Makes text from the file fit for a message: at most 60 bytes, with control characters shown as
// question marks.
std::string shown(const std::string& text) {
  std::string out;
  for (unsigned char c : text.substr(0, 60)) out += c < 0x20 || c == 0x7f ? '?' : char(c);
  return out;
}

bool refuse(std::string* why, const std::string& reason) {
  *why = reason;
  return false;
}

bool typeNamed(const std::string& name, ProgressEntry::Type* type) {
  // Compares with the names the writer uses, so the two cannot drift apart.
  for (ProgressEntry::Type t : {ProgressEntry::Bool, ProgressEntry::Int, ProgressEntry::Float})
    if (name == entryTypeName(t)) return *type = t, true;
  return false;
}

// One entry of the "settings" list: {"key": ..., "type": ..., "value": ...}.
bool readEntry(const Json& item, ProgressEntry* out, std::string* why) {
  const Json* key = item.field("key");
  const Json* type = item.field("type");
  const Json* value = item.field("value");
  if (item.kind != Json::Object || !key || key->kind != Json::Text || !type || type->kind != Json::Text || !value)
    return refuse(why, "a setting is not written as {\"key\", \"type\", \"value\"}");
  out->key = key->text;
  if (!typeNamed(type->text, &out->type)) return refuse(why, "\"" + shown(key->text) + "\" has an unknown type");
  const bool isBool = out->type == ProgressEntry::Bool;
  if (isBool ? value->kind != Json::Boolean : value->kind != Json::Number)
    return refuse(why, "\"" + shown(key->text) + "\" holds a value of the wrong kind");
  // Stricter than checkEntry, which sees just the number: 5.0 is refused here for an Int although
  // its value is whole.
  if (out->type == ProgressEntry::Int && !value->integral)
    return refuse(why, "\"" + shown(key->text) + "\" holds a fraction where a whole number belongs");
  out->value = isBool ? (value->flag ? 1 : 0) : value->number;
  // The game keeps floats: the nearest one is the value (nine digits were written for it); one
  // beyond the largest float becomes an infinity, which no rule lets through.
  if (out->type == ProgressEntry::Float && std::isfinite(out->value))
    out->value = std::fabs(out->value) > FLT_MAX ? HUGE_VAL : double(float(out->value));
  // Checked after the rounding, so the limits apply to the value that will be kept.
  return checkEntry(*out, why);
}

}  // namespace

bool isProgressKey(const std::string& key) {
  KeyRule rule;
  return ruleFor(key, &rule);
}

const char* entryTypeName(ProgressEntry::Type type) {
  switch (type) {
    case ProgressEntry::Bool: return "bool";
    case ProgressEntry::Int: return "int";
    case ProgressEntry::Float: return "float";
  }
  // Reached if the type holds a number outside the enum.
  return "";
}

// Writes the entries in their order and checks none of them. One that checkEntry would refuse, or
// a repeated key, makes a file that readProgressJson turns down as a whole.
std::string progressJson(const ProgressFile& file) {
  std::string out = "{\n  \"format\": \"florbin-progress\",\n  \"version\": " + std::to_string(file.version) +
                    ",\n  \"exported\": " + quoted(file.exportedAt) + ",\n  \"settings\": [";
  for (size_t i = 0; i < file.entries.size(); ++i) {
    const ProgressEntry& e = file.entries[i];
    out += std::string(i ? "," : "") + "\n    {\"key\": " + quoted(e.key) + ", \"type\": \"" + entryTypeName(e.type) +
           "\", \"value\": " + valueText(e) + "}";
  }
  return out + (file.entries.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

bool checkEntry(const ProgressEntry& entry, std::string* why) {
  KeyRule rule;
  // The key may be any text until a rule has matched, so it goes through shown(); the messages
  // after this can print it whole.
  if (!ruleFor(entry.key, &rule)) return refuse(why, "\"" + shown(entry.key) + "\" is not something Florbin keeps");
  if (entry.type != rule.type)
    return refuse(why, "\"" + entry.key + "\" should be a " + entryTypeName(rule.type) + " value");
  // NaN would pass both comparisons, since each is false for it, so it needs the isfinite test.
  if (!std::isfinite(entry.value) || entry.value < rule.lowest || entry.value > rule.highest)
    return refuse(why, "\"" + entry.key + "\" holds a value play cannot reach");
  if (entry.type != ProgressEntry::Float && entry.value != std::floor(entry.value))
    return refuse(why, "\"" + entry.key + "\" holds a fraction where a whole number belongs");
  return true;
}

bool readProgressJson(const std::string& text, ProgressFile* out, std::string* why) {
  Json doc;
  if (!JsonReader(text).document(&doc) || doc.kind != Json::Object)
    return refuse(why, "the file is damaged or cut short (it is not complete JSON)");
  const Json* format = doc.field("format");
  if (!format || format->kind != Json::Text || format->text != "florbin-progress")
    return refuse(why, "the file is not a Florbin progress file");
  const Json* version = doc.field("version");
  if (!version || version->kind != Json::Number || !version->integral || version->number < 1)
    return refuse(why, "the file has no format version");
  if (version->number > kProgressVersion)
    return refuse(why, "the file was made by a newer Florbin (format version " +
                           std::to_string(static_cast<long long>(std::fmin(version->number, 1e15))) +
                           "; this one reads up to " + std::to_string(kProgressVersion) + ")");
  const Json* settings = doc.field("settings");
  if (!settings || settings->kind != Json::Array) return refuse(why, "the file has no list of settings");
  ProgressFile file;
  // The checks above leave a whole number from 1 to kProgressVersion, so the cast loses nothing.
  file.version = int(version->number);
  // The export time is optional: if it is missing or not text, the field keeps its default and the
  // file is still read.
  if (const Json* at = doc.field("exported"); at && at->kind == Json::Text) file.exportedAt = at->text;
  std::set<std::string> seen;
  for (const Json& item : settings->items) {
    ProgressEntry entry;
    if (!readEntry(item, &entry, why)) return false;
    // A repeated key is refused even when both values agree, so no choice between two has to be
    // made.
    if (!seen.insert(entry.key).second) return refuse(why, "\"" + shown(entry.key) + "\" is in the file twice");
    file.entries.push_back(entry);
  }
  *out = std::move(file);
  return true;
}
