/*
 * Forwards the game's requests to C functions the page supplies, converting types and keeping no
 * state.
 */
#include "web/page.h"

extern "C" {
// C linkage leaves these names unmangled, so the page's side can match them.
int florbin_page_width();
int florbin_page_height();
void florbin_keep_store();
double florbin_written_ms(const char* path);
void florbin_offer_download(const char* path, const char* name);
int florbin_online();
void florbin_load_fonts();
int florbin_fonts_failed();
void florbin_first_frame();
void florbin_run_ended(int status);
}

namespace web {

eng::Size pageSize() { return {float(florbin_page_width()), float(florbin_page_height())}; }

void keepStore() { florbin_keep_store(); }

// A double holds whole milliseconds exactly up to 2^53, and -1 stays -1.
long long fileWrittenMs(const std::string& path) { return static_cast<long long>(florbin_written_ms(path.c_str())); }

// Both pointers stay valid only as long as the caller's strings.
void offerDownload(const std::string& path, const std::string& name) {
  florbin_offer_download(path.c_str(), name.c_str());
}

bool online() { return florbin_online() != 0; }

void loadFallbackFonts() { florbin_load_fonts(); }

bool fallbackFontsFailed() { return florbin_fonts_failed() != 0; }

void tellFirstFrame() { florbin_first_frame(); }

void tellRunEnded(int status) { florbin_run_ended(status); }

}  // namespace web
