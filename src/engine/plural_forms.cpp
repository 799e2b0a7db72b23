/*
 * Reads a catalogue's plural rule and picks the form for a count from it. PluralForms::parse cuts
 * the number of forms and the expression out of the header value with field, and Reader turns the
 * expression into a tree of nodes. formFor then walks that tree with evaluate for each n. Inside
 * Reader a null node means failure and is passed up, so parse ends with a whole tree or with
 * nothing.
 */
#include "engine/plural_forms.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace eng {

// One step of the expression: a number, n, or an operator over one to three operands.
struct PluralForms::Node {
  // Number is the default, so the digit branch of unary sets only the value.
  enum Kind { Number, N, Not, Binary, Choice } kind = Number;
  unsigned long value = 0;
  std::string op;  // Binary: "*", "/", "%", "+", "-", "<", ">", "<=", ">=", "==", "!=", "&&", "||"
  // Not uses a, Binary uses a and b, and Choice uses a as the condition, b when it is nonzero and
  // c when it is zero.
  std::unique_ptr<Node> a, b, c;
};

namespace {

using Node = PluralForms::Node;
constexpr int kMaxDepth = 64;  // nesting past this is refused, so no input can exhaust the stack
constexpr int kMaxForms = 16;

// A recursive-descent reader of C's expression grammar, from ?: down to the unary operators.
class Reader {
 public:
  // Keeps a reference, so the text must outlive the reader.
  explicit Reader(const std::string& text) : s_(text) {}

  std::unique_ptr<Node> whole() {
    auto e = choice(0);
    skip();
    if (e && pos_ < s_.size() && s_[pos_] == ';') ++pos_;
    skip();
    // Anything left after one optional ';' refuses the rule, even when what came before it was
    // well formed.
    return pos_ == s_.size() ? std::move(e) : nullptr;
  }

 private:
  const std::string& s_;
  size_t pos_ = 0;

  void skip() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  // Moves past the token only on a match (spaces are skipped either way), so a caller can try one
  // operator after another.
  bool take(const char* token) {
    skip();
    const size_t len = std::strlen(token);
    if (s_.compare(pos_, len, token) != 0) return false;
    // "<" must not take the first half of "<=", "!" not that of "!=", "|" and "&" need their pair.
    if (len == 1 && pos_ + 1 < s_.size() && s_[pos_ + 1] == '=' && std::strchr("<>!=", token[0])) return false;
    pos_ += len;
    return true;
  }

  static std::unique_ptr<Node> binary(const char* op, std::unique_ptr<Node> a, std::unique_ptr<Node> b) {
    if (!a || !b) return nullptr;
    auto node = std::make_unique<Node>();
    node->kind = Node::Binary;
    node->op = op;
    node->a = std::move(a);
    node->b = std::move(b);
    return node;
  }

  std::unique_ptr<Node> choice(int depth) {
    if (depth > kMaxDepth) return nullptr;
    auto cond = level(0, depth);
    if (!cond || !take("?")) return cond;
    auto yes = choice(depth + 1);
    if (!yes || !take(":")) return nullptr;
    // Reading the last operand with choice again makes ?: group to the right: "n==1 ? 0 : n==2 ? 1
    // : 2" is n==1 ? 0 : (n==2 ? 1 : 2).
    auto no = choice(depth + 1);
    if (!no) return nullptr;
    auto node = std::make_unique<Node>();
    node->kind = Node::Choice;
    node->a = std::move(cond);
    node->b = std::move(yes);
    node->c = std::move(no);
    return node;
  }

  // The binary operators by binding, loosest first; each level is left-associative.
  std::unique_ptr<Node> level(int index, int depth) {
    static const std::vector<std::vector<const char*>> kLevels = {
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
    if (index == int(kLevels.size())) return unary(depth);
    auto left = level(index + 1, depth);
    for (bool more = left != nullptr; more;) {
      more = false;
      for (const char* op : kLevels[size_t(index)]) {
        if (!take(op)) continue;
        // The right side is read one level tighter and the result becomes the new left, so "5 - 2
        // - 1" is (5 - 2) - 1. A missing right operand makes left null, which ends the loop and
        // fails the parse.
        left = binary(op, std::move(left), level(index + 1, depth));
        more = left != nullptr;
        break;
      }
    }
    return left;
  }

  std::unique_ptr<Node> unary(int depth) {
    if (depth > kMaxDepth) return nullptr;
    if (take("!")) {
      auto operand = unary(depth + 1);
      if (!operand) return nullptr;
      auto node = std::make_unique<Node>();
      node->kind = Node::Not;
      node->a = std::move(operand);
      return node;
    }
    if (take("(")) {
      // Parentheses start again at the loosest level, one deeper, so nested ones count towards
      // kMaxDepth.
      auto inner = choice(depth + 1);
      return inner && take(")") ? std::move(inner) : nullptr;
    }
    skip();
    if (pos_ < s_.size() && s_[pos_] == 'n') {
      ++pos_;
      auto node = std::make_unique<Node>();
      node->kind = Node::N;
      return node;
    }
    if (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
      unsigned long v = 0;
      while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
        // Checked before the next digit is added, so the largest number accepted is 999999999,
        // which fits a 32-bit unsigned long.
        if (v > 99999999) return nullptr;  // no rule needs such numbers
        v = v * 10 + unsigned(s_[pos_++] - '0');
      }
      auto node = std::make_unique<Node>();
      node->value = v;
      return node;
    }
    return nullptr;
  }
};

// Evaluates in unsigned long as gettext does; a division by zero makes `failed` true.
unsigned long evaluate(const Node& e, unsigned long n, bool* failed) {
  switch (e.kind) {
    case Node::Number: return e.value;
    case Node::N: return n;
    case Node::Not: return !evaluate(*e.a, n, failed);
    // Only the chosen branch is evaluated, so "n ? 10 / n : 0" does not fail for n = 0.
    case Node::Choice: return evaluate(*e.a, n, failed) ? evaluate(*e.b, n, failed) : evaluate(*e.c, n, failed);
    case Node::Binary: break;
  }
  const std::string& op = e.op;
  // && and || must come before both operands are evaluated below, or a guard such as "n && 10 % n"
  // would still divide by zero.
  if (op == "&&") return evaluate(*e.a, n, failed) && evaluate(*e.b, n, failed);
  if (op == "||") return evaluate(*e.a, n, failed) || evaluate(*e.b, n, failed);
  const unsigned long a = evaluate(*e.a, n, failed), b = evaluate(*e.b, n, failed);
  if ((op == "/" || op == "%") && b == 0) {
    *failed = true;
    return 0;
  }
  if (op == "*") return a * b;
  if (op == "/") return a / b;
  if (op == "%") return a % b;
  if (op == "+") return a + b;
  if (op == "-") return a - b;
  if (op == "<") return a < b;
  if (op == ">") return a > b;
  if (op == "<=") return a <= b;
  if (op == ">=") return a >= b;
  if (op == "==") return a == b;
  return a != b;
}

// The text after "name=" in a header value, up to the next ';' (or the end).
std::optional<std::string> field(const std::string& value, const std::string& name) {
  for (size_t at = value.find(name); at != std::string::npos; at = value.find(name, at + 1)) {
    // Skips a match inside a longer name: in "nplurals=2; plural=n" the first "plural" follows an
    // 'n', so the search goes on to the second.
    if (at > 0 && (std::isalnum(static_cast<unsigned char>(value[at - 1])) || value[at - 1] == '_')) continue;
    size_t p = at + name.size();
    while (p < value.size() && std::isspace(static_cast<unsigned char>(value[p]))) ++p;
    if (p >= value.size() || value[p] != '=') continue;
    // The expression runs to the end of the value and leaves its ';' to Reader::whole, so plural
    // has to be the last field.
    const size_t end = name == "plural" ? value.size() : value.find(';', p);
    return value.substr(p + 1, end == std::string::npos ? std::string::npos : end - p - 1);
  }
  return std::nullopt;
}

}  // namespace

// These are defaulted here because destroying the unique_ptr to Node needs the complete type,
// which the header only declares.
PluralForms::PluralForms() = default;
PluralForms::~PluralForms() = default;
PluralForms::PluralForms(PluralForms&&) noexcept = default;
PluralForms& PluralForms::operator=(PluralForms&&) noexcept = default;

std::optional<PluralForms> PluralForms::parse(const std::string& value) {
  const auto count = field(value, "nplurals");
  const auto expr = field(value, "plural");
  if (!count || !expr) return std::nullopt;
  char* end = nullptr;
  const long forms = std::strtol(count->c_str(), &end, 10);
  while (end && std::isspace(static_cast<unsigned char>(*end))) ++end;
  // Trailing text such as "2x" is refused, and an empty count reads as 0 and fails the range
  // check.
  if (!end || *end != '\0' || forms < 1 || forms > kMaxForms) return std::nullopt;
  auto tree = Reader(*expr).whole();
  if (!tree) return std::nullopt;
  std::optional<PluralForms> rule{std::in_place};
  rule->count_ = int(forms);
  rule->expr_ = std::move(tree);
  return rule;
}

int PluralForms::formFor(unsigned long n) const {
  bool failed = false;
  const unsigned long form = expr_ ? evaluate(*expr_, n, &failed) : (n != 1);
  // Compared while still unsigned: "n - 1" for n = 0 wraps to the largest value and gives form 0
  // instead of a negative index.
  return failed || form >= unsigned(count_) ? 0 : int(form);
}

}  // namespace eng
