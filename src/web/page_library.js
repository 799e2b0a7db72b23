// The page's side of page.h, linked into florbin.js (emcc --js-library).
mergeInto(LibraryManager.library, {
  florbin_page_width: function () {
    return window.innerWidth;
  },
  florbin_page_height: function () {
    return window.innerHeight;
  },
  florbin_keep_store: function () {
    if (Module.florbinKeepStore) Module.florbinKeepStore();
  },
  // (The file system's own time of the write, in milliseconds: the program's stat holds seconds.)
  florbin_written_ms: function (path) {
    try {
      return FS.stat(UTF8ToString(path)).mtime.getTime();
    } catch (error) {
      return -1;
    }
  },
  florbin_offer_download: function (path, name) {
    const bytes = FS.readFile(UTF8ToString(path));
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'image/jpeg'}));
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  },
  florbin_online: function () {
    return navigator.onLine ? 1 : 0;
  },
  florbin_load_fonts: function () {
    if (Module.florbinLoadFonts) Module.florbinLoadFonts();
  },
  florbin_fonts_failed: function () {
    return Module.florbinFontsFailed ? 1 : 0;
  },
  florbin_first_frame: function () {
    if (Module.florbinFirstFrame) Module.florbinFirstFrame();
  },
  florbin_run_ended: function (status) {
    if (Module.florbinRunEnded) Module.florbinRunEnded(status);
  },
});
