/*
 * Turns trouble reported by the settings store into a lasting notice for the player. An observer
 * registered once receives each report, works out the store's folder, shortens it under home and
 * fills it into the translated text for that kind of trouble.
 */
#include "app/storage_notice.h"

#include "app/player_path.h"
#include "app/text_fill.h"
#include "engine/engine.h"
#include "engine/notice_layer.h"
#include "engine/settings.h"
#include "engine/translation.h"

namespace {

// The folder of the store's file, as the player reads it.
std::string dataFolderForPlayer() {
  const std::string& store = eng::settings().path();
  const size_t slash = store.rfind('/');
  // A bare file name gives ".", a file directly under the root gives "/", and "/a/b/store" gives
  // "/a/b".
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : store.substr(0, slash);
  return pathForPlayer(folder, processHomeFolder());
}

}  // namespace

std::string storageNoticeText(const eng::StoreTrouble& trouble, const std::string& folder) {
  using T = eng::StoreTrouble;
  // TRANSLATORS: {folder} is the game's data folder and {file} a file in it, as the player reads them.
  const char* text = "";
  // The cases only pick the untranslated text, marked for the translators; the lookup happens
  // once, after the switch.
  switch (trouble.kind) {
    case T::None: return "";
    case T::ReadOnly: text = eng::trNoop("Progress can't be saved: the data folder {folder} is read-only"); break;
    case T::Full: text = eng::trNoop("Progress can't be saved: the data folder {folder} is full"); break;
    case T::WriteFailed:
      text = eng::trNoop("Progress can't be saved: the data folder {folder} cannot be written");
      break;
    case T::Busy:
      text = eng::trNoop("Progress can't be saved: another program is holding the progress file in {folder}");
      break;
    case T::DamagedSetAside:
      text = eng::trNoop("Your old progress file was damaged and kept as {folder}/{file}; starting fresh");
      break;
    case T::DamagedNotSetAside:
      text = eng::trNoop(
          "Your progress file in {folder} is damaged and could not be set aside; progress can't be saved");
      break;
    case T::Link:
      text = eng::trNoop("Progress can't be saved: {folder}/{file} is a link, which the game does not follow");
      break;
  }
  // Translation comes before filling, because the lookup needs the text with its placeholders
  // still in it.
  return fillIn(eng::tr(text), {{"{folder}", folder}, {"{file}", trouble.file}});
}

void tellStorageTrouble() {
  // The folder is worked out when trouble is reported, not at registration, so the notice names
  // the store's path as it is then.
  eng::settings().setTroubleObserver([](const eng::StoreTrouble& trouble) {
    eng::notices().showLasting(storageNoticeText(trouble, dataFolderForPlayer()));
  });
}
