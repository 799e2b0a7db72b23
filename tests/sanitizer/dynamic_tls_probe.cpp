// Sanitizer builds only: the leak check stays sound when a dynamic thread-local block starts 16
// bytes into a memory page, where the runtime's old-glibc guess reads a made-up range
// (leak_check_options.cpp). The probe puts the block there on purpose, keeps an allocation only
// in it, and runs the leak check: the check must neither fail in its own scan nor take that
// allocation for a leak, and must still find a planted one. Exit 0 when all of that holds.
//
//   dynamic_tls_probe LIBRARY     (the dynamic_tls_module library)
#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kGuessedOffset = 16;  // where the runtime guesses an old glibc's block
constexpr std::uintptr_t kChunkStep = 48;      // the allocator's step for 32-byte allocations
constexpr int kMostSpent = 1 << 16;
void* spent[kMostSpent];  // kept, so that none of them is a leak

template <typename F>
F symbol(void* library, const char* name) {
  return reinterpret_cast<F>(dlsym(library, name));
}

// Takes 32-byte allocations until the next one would start kGuessedOffset bytes into a page.
void spendUpToThePageOffset() {
  for (int i = 0; i < kMostSpent; ++i) {
    spent[i] = std::malloc(32);
    if ((reinterpret_cast<std::uintptr_t>(spent[i]) + kChunkStep) % kPage == kGuessedOffset) return;
  }
}

int fail(const char* what) {
  std::fprintf(stderr, "dynamic_tls_probe: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  void* library = argc == 2 ? dlopen(argv[1], RTLD_NOW) : nullptr;
  if (!library) return fail("usage: dynamic_tls_probe LIBRARY (a library that dlopen can load)");
  auto keep = symbol<void* (*)()>(library, "keepInDynamicTls");
  auto plant = symbol<void (*)()>(library, "plantLeak");
  auto release = symbol<void (*)()>(library, "releasePlantedLeak");
  if (!keep || !plant || !release) return fail("the library lacks the probe's functions");

  spendUpToThePageOffset();
  const auto block = reinterpret_cast<std::uintptr_t>(keep());
  if (block % kPage != kGuessedOffset) return fail("the thread-local block did not land where it should");
  if (__lsan_do_recoverable_leak_check() != 0) return fail("an allocation kept in thread-local memory was reported");
  std::fprintf(stderr, "dynamic_tls_probe: a leak is planted; the report below must name it\n");
  plant();
  const bool found = __lsan_do_recoverable_leak_check() != 0;
  release();
  if (!found) return fail("the planted leak was not found");
  std::fprintf(stderr, "dynamic_tls_probe: the leak check is sound\n");
  return 0;
}
