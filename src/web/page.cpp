#include "web/page.h"

#include <emscripten.h>

namespace web {

eng::Size pageSize() {
  const int w = EM_ASM_INT({ return window.innerWidth; });
  const int h = EM_ASM_INT({ return window.innerHeight; });
  return {float(w), float(h)};
}

double pixelRatio() { return EM_ASM_DOUBLE({ return window.devicePixelRatio || 1; }); }

void keepStore() {
  EM_ASM({
    if (Module.florbinKeepStore) Module.florbinKeepStore();
  });
}

void offerDownload(const std::string& path, const std::string& name) {
  EM_ASM(
      {
        const bytes = FS.readFile(UTF8ToString($0));
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([bytes], {type : 'image/jpeg'}));
        link.download = UTF8ToString($1);
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
      },
      path.c_str(), name.c_str());
}

bool online() { return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0; }

void tellRunEnded(int status) {
  EM_ASM(
      {
        if (Module.florbinRunEnded) Module.florbinRunEnded($0);
      },
      status);
}

}  // namespace web
