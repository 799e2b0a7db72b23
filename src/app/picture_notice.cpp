#include "app/picture_notice.h"

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/notice_layer.h"
#include "engine/write_trouble.h"

std::string pictureNotSavedText(const std::string& reason) { return "Could not save the picture: " + reason; }

void tellCaptureFailed(const std::string& path) {
  std::string why = path.empty() ? "its place would leave the data folder"
                                 : eng::writeTrouble(eng::files().dataDir(), path);
  if (why.empty()) why = "the screen could not be captured";
  eng::notices().show(pictureNotSavedText(why));
}
