// A catalogue's plural rule ("nplurals=2; plural=(n != 1);"): the C expression in its header,
// parsed once into a small tree and evaluated for each count. Nothing outside is ever run: only
// n, whole numbers, parentheses and C's arithmetic, comparison, logic and ?: operators are read.
#pragma once
#include <memory>
#include <optional>
#include <string>

namespace eng {

class PluralForms {
 public:
  // English's rule: two forms, the second for every count but 1.
  PluralForms();
  ~PluralForms();
  PluralForms(PluralForms&&) noexcept;
  PluralForms& operator=(PluralForms&&) noexcept;
  // The rule of a Plural-Forms value, or nothing when it does not parse (or names 0 or more
  // than 16 forms).
  static std::optional<PluralForms> parse(const std::string& value);
  int count() const { return count_; }
  // The form for n, always in 0..count()-1 (an index past the last form, or a division by
  // zero, gives form 0).
  int formFor(unsigned long n) const;

  struct Node;

 private:
  int count_ = 2;
  std::unique_ptr<Node> expr_;
};

}  // namespace eng
