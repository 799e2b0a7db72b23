/*
 * Builds settings keys from picture paths and sticker ids: "tray/milk2.png" given as a drink loses
 * its folder and extension and becomes "Tibos_Drank_milk2".
 */
#include "records/record_keys.h"

namespace recordkeys {

std::string givenKey(const std::string& itemFile, bool drink) {
  const size_t slash = itemFile.rfind('/');
  std::string stem = slash == std::string::npos ? itemFile : itemFile.substr(slash + 1);
  const size_t dot = stem.rfind('.');
  if (dot != std::string::npos) stem.erase(dot);
  return (drink ? "Tibos_Drank_" : "Tibos_Ate_") + stem;
}

std::string stickerKey(const std::string& id) { return "Sticker_" + id; }

}  // namespace recordkeys
