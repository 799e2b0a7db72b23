// Sanitizer builds only: keeps the system's OpenGL/EGL libraries and Mesa's software driver
// loaded for the whole test process. SDL unloads them when a renderer goes away; the memory they
// keep for the process then looks leaked, with no name to tell it apart from a leak of ours.
// Kept loaded, their memory stays reachable and the leak check sees only the game's own.
#include <dlfcn.h>
#include <link.h>

#include <climits>
#include <string>

namespace {

void* keep(const std::string& library) { return dlopen(library.c_str(), RTLD_LAZY | RTLD_NODELETE); }

// The folder a loaded library came from; Mesa's drivers sit in "dri/" beside it.
std::string folderOf(void* handle) {
  char origin[PATH_MAX] = "";
  if (!handle || dlinfo(handle, RTLD_DI_ORIGIN, origin) != 0) return "";
  return origin;
}

struct KeepGlDrivers {
  KeepGlDrivers() {
    for (const char* lib : {"libEGL.so.1", "libGLX.so.0", "libglapi.so.0", "libGLX_mesa.so.0"}) keep(lib);
    const std::string folder = folderOf(keep("libEGL_mesa.so.0"));
    if (folder.empty()) return;
    for (const char* driver : {"swrast_dri.so", "kms_swrast_dri.so"}) keep(folder + "/dri/" + driver);
  }
} keepGlDrivers;

}  // namespace
