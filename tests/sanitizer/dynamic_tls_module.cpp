// Sanitizer builds only: a library with a thread-local variable of the kind a dlopen()ed GL
// driver has, whose block glibc makes on the first use in each thread (dynamic_tls_probe).
#include <cstdint>
#include <cstdlib>

namespace {

thread_local void* held[4];     // 32 bytes: glibc takes the block from malloc(32)
std::uintptr_t hiddenLeak = 0;  // a pointer the leak check cannot see

}  // namespace

// An allocation whose only pointer is kept in this thread's block of the library; returns where
// the block starts.
extern "C" void* keepInDynamicTls() {
  held[0] = std::malloc(77);
  return held;
}

// An allocation whose only pointer is hidden, so that the leak check must report it; then
// given back by releasePlantedLeak.
extern "C" void plantLeak() { hiddenLeak = reinterpret_cast<std::uintptr_t>(std::malloc(99)) ^ ~std::uintptr_t(0); }
extern "C" void releasePlantedLeak() {
  std::free(reinterpret_cast<void*>(hiddenLeak ^ ~std::uintptr_t(0)));
  hiddenLeak = 0;
}
