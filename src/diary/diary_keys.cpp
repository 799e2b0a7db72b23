// The diary's keys: Left and Right move the mood pointer down and up the scale by half a point
// and keep the value, exactly as lifting the finger there would. The buttons (home, history,
// close) take the keyboard focus under the diary's own names.
#include <string>

#include "diary/mood_geometry.h"
#include "diary/statistic.h"
#include "engine/menu.h"

namespace {

// -1 for the key that makes the mood sadder, 1 for the happier one, 0 for any other.
int moodKey(const std::string& name) {
  if (name == "Left") return -1;
  if (name == "Right") return 1;
  return 0;
}

}  // namespace

bool Statistic::playsWithKey(const std::string& name) const { return moodKey(name) != 0 && !isShowingStatistic; }

void Statistic::onKey(const std::string& name) {
  if (!playsWithKey(name)) return;
  showMoodValue(moodStep(moodValue, moodKey(name)));
  storeTodaysMood();
}

void Statistic::nameButtonsForTheFocus() {
  for (eng::Menu* menu : {topMenu, closeMenu}) menu->setFocusScope("diary");
  topMenu->getChildByTag<eng::MenuItemImage>(kHomeButton_Tag)->setFocusName("home");
  topMenu->getChildByTag<eng::MenuItemImage>(kHistoryButton_Tag)->setFocusName("history");
  closeMenu->getChildByTag<eng::MenuItemImage>(kCloseButton_Tag)->setFocusName("close");
}
