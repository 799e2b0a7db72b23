#include "app/storage_notice.h"

#include "app/player_path.h"
#include "engine/engine.h"
#include "engine/notice_layer.h"
#include "engine/settings.h"

namespace {

// The folder of the store's file, as the player reads it.
std::string dataFolderForPlayer() {
  const std::string& store = eng::settings().path();
  const size_t slash = store.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : store.substr(0, slash);
  return pathForPlayer(folder, processHomeFolder());
}

}  // namespace

std::string storageNoticeText(const eng::StoreTrouble& trouble, const std::string& folder) {
  using T = eng::StoreTrouble;
  const std::string cannot = "Progress can't be saved: ";
  switch (trouble.kind) {
    case T::None: return "";
    case T::ReadOnly: return cannot + "the data folder " + folder + " is read-only";
    case T::Full: return cannot + "the data folder " + folder + " is full";
    case T::WriteFailed: return cannot + "the data folder " + folder + " cannot be written";
    case T::Busy: return cannot + "another program is holding the progress file in " + folder;
    case T::DamagedSetAside:
      return "Your old progress file was damaged and kept as " + folder + "/" + trouble.file + "; starting fresh";
    case T::DamagedNotSetAside:
      return "Your progress file in " + folder + " is damaged and could not be set aside; progress can't be saved";
    case T::Link: return cannot + folder + "/" + trouble.file + " is a link, which the game does not follow";
  }
  return "";
}

void tellStorageTrouble() {
  eng::settings().setTroubleObserver([](const eng::StoreTrouble& trouble) {
    eng::notices().showLasting(storageNoticeText(trouble, dataFolderForPlayer()));
  });
}
