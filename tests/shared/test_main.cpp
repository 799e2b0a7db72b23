// The main of the test programs: gtest's own, except that under CI (CI=true or 1, as CI services
// set it, or FLORBIN_SKIPS_FAIL=1, as scripts/test.sh does) a test that skips fails. Where every
// package of scripts/packages.txt is installed each test can run, so a skip there is a check
// that did not happen, never a pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

bool setTo(const char* name, const char* a, const char* b) {
  const char* v = std::getenv(name);
  return v && (std::strcmp(v, a) == 0 || std::strcmp(v, b) == 0);
}

class SkipsFail : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo& info) override {
    if (info.result()->Skipped())
      ADD_FAILURE() << "this test skipped, which fails under CI (CI=true or FLORBIN_SKIPS_FAIL=1): with the packages "
                       "of scripts/packages.txt installed every test must run";
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (setTo("CI", "true", "1") || setTo("FLORBIN_SKIPS_FAIL", "1", "true")) {
    // Before the printer, so that the test is reported as failed with the reason above it.
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(new SkipsFail);
    if (printer) listeners.Append(printer);
  }
  return RUN_ALL_TESTS();
}
