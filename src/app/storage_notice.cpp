/*
 * Puts the settings store's troubles into words for the player: an observer registered with the
 * store turns what it receives into a sentence and passes it to the notice layer.
 */
#include "app/storage_notice.h"

#include "engine/engine.h"
#include "engine/notice_layer.h"
#include "engine/settings.h"

std::string storageNoticeText(const eng::StoreTrouble& trouble) {
  using T = eng::StoreTrouble;
  // Without a default case, compilers that check enum switches can point out a kind that has no
  // sentence yet.
  switch (trouble.kind) {
    case T::None: return "";
    case T::ReadOnly: return "Progress can't be saved: the data folder is read-only";
    case T::Full: return "Progress can't be saved: the data folder is full";
    case T::WriteFailed: return "Progress can't be saved: the data folder cannot be written";
    case T::Busy: return "Progress can't be saved: another program is holding the progress file";
    case T::DamagedSetAside:
      return "Your old progress file was damaged and kept as " + trouble.asideFile + "; starting fresh";
    case T::DamagedNotSetAside:
      return "Your progress file is damaged and could not be set aside; progress can't be saved";
  }
  return "";
}

void tellStorageTrouble() {
  // The lambda captures nothing, so it can be called long after this function has returned.
  eng::settings().setTroubleObserver(
      [](const eng::StoreTrouble& trouble) { eng::notices().show(storageNoticeText(trouble)); });
}
