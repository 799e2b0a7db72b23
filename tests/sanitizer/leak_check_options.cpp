// Sanitizer builds only: the options every program of the build starts with (the environment's
// ASAN_OPTIONS still add to them and win where they name the same option).
//
// intercept_tls_get_addr=0: the sanitizer runtimes of Debian 12 (gcc 12's and clang 14's) follow
// each thread's dynamic thread-local blocks by watching __tls_get_addr, and size a new block by
// guessing: a block that starts 16 bytes into a memory page is taken for one of an old glibc,
// whose size and start sit in the 16 bytes before it. With today's glibc those bytes are the heap
// allocator's own header, so the leak check at exit is handed a made-up range, scans it, and its
// tracer dies of a segmentation fault ("Tracer caught signal 11 ... LeakSanitizer has encountered
// a fatal error"). Where the GL driver's block lands depends on every allocation before it, so
// the crash came and went with the length of the folders a run was given and the number of
// cores. Without the guess nothing is lost: the blocks are heap allocations the leak check still
// reaches, through each thread's own table of its blocks (and as the dynamic linker's
// allocations), so a pointer kept only there is still found (dynamic_tls_probe holds that).
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
