/*
 * Words the notice for a failed screen capture and shows it.
 */
#include "app/picture_notice.h"

#include "app/text_fill.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/notice_layer.h"
#include "engine/translation.h"
#include "engine/write_trouble.h"

std::string pictureNotSavedText(const std::string& reason) {
  // TRANSLATORS: {reason} is why, as the system tells it.
  return fillIn(eng::tr("Could not save the picture: {reason}"), {{"{reason}", reason}});
}

void tellCaptureFailed(const std::string& path) {
  // An empty path counts as a refused place, so only a real path is probed for write trouble.
  std::string why = path.empty() ? "its place would leave the data folder"
                                 : eng::writeTrouble(eng::files().dataDir(), path);
  // The probe can find nothing wrong with writing.
  if (why.empty()) why = "the screen could not be captured";
  eng::notices().show(pictureNotSavedText(why));
}
