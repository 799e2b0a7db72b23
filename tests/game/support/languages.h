// The game's languages for tests: the built catalogues (the build's locale folder beside its
// resources), shown one at a time and English again when the object goes.
#pragma once
#include <string>
#include <vector>

#include "app/game_language.h"
#include "engine/translation.h"

// English, every shipped language, and the test language (every text bracketed and longer).
inline std::vector<std::string> testLanguages() {
  std::vector<std::string> all = {""};
  for (const std::string& code : gameLanguage::shippedCodes()) all.push_back(code);
  all.push_back(gameLanguage::kPseudoLanguage);
  return all;
}

class ShownLanguage {
 public:
  // Shows `code` ("" for English); ok() tells whether its catalogue was there.
  explicit ShownLanguage(const std::string& code) {
    eng::setLocaleFolder(std::string(FLORBIN_TEST_RESOURCES) + "/../locale", gameLanguage::kDomain);
    ok_ = eng::useLanguage(code);
  }
  ~ShownLanguage() { eng::useLanguage(""); }
  ShownLanguage(const ShownLanguage&) = delete;
  ShownLanguage& operator=(const ShownLanguage&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};
