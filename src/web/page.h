// What the game asks of the page it runs in (page_library.js holds the page's side).
#pragma once
#include <string>

#include "engine/geometry.h"

namespace web {

// The page's size in CSS pixels.
eng::Size pageSize();
// Writes the data folder's files to the browser's persistent storage (IndexedDB); a write asked
// for while one is under way follows it.
void keepStore();
// When the page's file system last wrote the file, in milliseconds (-1 when there is none).
long long fileWrittenMs(const std::string& path);
// Offers the file to the player as a download named `name`.
void offerDownload(const std::string& path, const std::string& name);
// True while the browser believes it is online.
bool online();
// Asks the page for the fallback fonts' package (the Japanese letters); the fonts appear in
// their system folder once it has arrived, and the texts drawn after that use them.
void loadFallbackFonts();
// True once the page has given up fetching them.
bool fallbackFontsFailed();
// Tells the page the game has drawn its first frame.
void tellFirstFrame();
// Tells the page the game has ended with `status` (a replay's shots and trace are written).
void tellRunEnded(int status);

}  // namespace web
