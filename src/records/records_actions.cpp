// The records screen's actions: Export and Import through the player's documents folder (the
// host says which; a headless run uses the data folder), the question before an import replaces
// progress, and the home button.
#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>

#include "app/navigation.h"
#include "app/sound_choice.h"
#include "app/text_outline.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/host.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/notice_layer.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "games/result_text_fit.h"
#include "records/progress_names.h"
#include "records/progress_store.h"
#include "records/record_keeping.h"
#include "records/record_keys.h"
#include "records/records_layout.h"
#include "records/records_scene.h"
#include "records/records_texts.h"
#include "records/sticker_rules.h"

namespace L = recordslayout;
namespace T = recordtexts;

namespace {

constexpr const char* kClick = "sounds/touches/menu-selection-2.mp3";

// Where progress files go and come from: the host's documents folder, else the data folder.
std::string progressFolder() {
  const std::optional<eng::HostValue> asked = eng::Engine::current()->host().call("progressFolder",
                                                                                  "()Ljava/lang/String;");
  if (asked && std::holds_alternative<std::string>(*asked) && !std::get<std::string>(*asked).empty())
    return std::get<std::string>(*asked);
  return eng::files().dataDir();
}

// A folder as the player is told of it: the home folder written as "~".
std::string shownFolder(const std::string& folder) {
  if (folder == eng::files().dataDir()) return T::kDataFolder;
  const char* home = std::getenv("HOME");
  const std::string h = home ? home : "";
  if (!h.empty() && h != "/" && (folder == h || folder.compare(0, h.size() + 1, h + "/") == 0))
    return "~" + folder.substr(h.size());
  return folder;
}

// A file as the player is told of it: alone when it is in the data folder (as in every headless
// run, whose notices then do not depend on where its folder was made), else with its folder.
std::string told(const std::string& folder, const std::string& name) {
  if (folder == eng::files().dataDir()) return T::inDataFolder(name);
  return shownFolder(folder) + "/" + name;
}

bool taken(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
  }
  return names;
}

std::string dayText(const char* format) {
  const std::tm now = eng::clock().localTime();
  char text[32];
  std::strftime(text, sizeof text, format, &now);
  return text;
}

eng::MenuItemImage* button(const char* picture, const std::string& tapped, std::function<void()> action) {
  return eng::MenuItemImage::create(picture, tapped, [action](eng::Node*) { action(); });
}

}  // namespace

void Records::addActions() {
  auto* home = button("buttons/btn_home.png", "buttons/btn_home_tap.png", [this] {
    playEffect(kClick);
    goToScene("home");
  });
  auto* save = button("records/btn_export.png", "records/btn_export_tap.png", [this] {
    playEffect(kClick);
    exportProgress();
  });
  auto* load = button("records/btn_import.png", "records/btn_import_tap.png", [this] {
    playEffect(kClick);
    importProgress();
  });
  const float y = L::kButtonsY * screenSize.height;
  home->setPosition(screenCenter.x, y);
  save->setPosition(L::kExportX * screenSize.width, y);
  load->setPosition(L::kImportX * screenSize.width, y);
  for (eng::MenuItemImage* item : {home, save, load}) menu->addItem(item);
}

void Records::exportProgress() {
  const std::string folder = progressFolder();
  const std::string day = dayText("%Y-%m-%d");
  // A new name each time: an earlier file is never replaced.
  int n = 1;
  while (taken(folder + "/" + progressFileName(day, n))) ++n;
  const std::string name = progressFileName(day, n);
  const progress::Outcome outcome = progress::exportProgress(eng::settings().path(), folder + "/" + name,
                                                             dayText("%Y-%m-%d %H:%M:%S"), true);
  eng::notices().show(outcome.ok() ? T::exportedTo(told(folder, name)) : T::exportFailed(outcome.message));
}

void Records::importProgress() {
  const std::string folder = progressFolder();
  const std::string name = newestProgressFile(namesIn(folder));
  if (name.empty()) {
    eng::notices().show(T::nothingToImport(shownFolder(folder)));
    return;
  }
  const std::string shown = told(folder, name);
  const progress::Outcome read = progress::readProgressFile(folder + "/" + name, &pending);
  if (!read.ok()) {
    eng::notices().show(T::importRefused(shown, read.message));
    return;
  }
  std::vector<ProgressEntry> now;
  progress::readStore(eng::settings().path(), &now);
  if (now.empty()) putInPlace(shown);
  else askBeforeImport(shown);
}

void Records::askBeforeImport(const std::string& shown) {
  menu->setEnabled(false);
  auto* card = eng::Node::create();
  addChild(card, kCardTag, kCardTag);
  auto* dimmer = eng::Sprite::create("bg/bg_black.png");
  dimmer->setPosition(screenCenter);
  card->addChild(dimmer, 0);
  auto* panel = eng::Sprite::create("chat/dialog.png");
  panel->setPosition(screenCenter);
  card->addChild(panel, 1);
  const float ph = panel->getContentSize().height, pw = panel->getContentSize().width;
  std::vector<ProgressEntry> now;
  progress::readStore(eng::settings().path(), &now);
  // The question, the file, then what is there now and what the file holds, each on a line.
  const struct {
    std::string text;
    float at;  // the line's middle above the panel's, in panel heights
    bool question;
  } lines[] = {
      {T::kReplaceQuestion, 0.3f, true},
      {shown, 0.15f, false},
      {std::string(T::kNow) + ": " + records::progressSummary(now), 0.02f, false},
      {std::string(T::kInFile) + ": " + records::progressSummary(pending.entries), -0.11f, false},
  };
  for (const auto& line : lines) {
    auto* label = eng::Label::createWithTTF(line.text, "fonts/Handlee-Regular.ttf",
                                            (line.question ? L::kHeadingSize : L::kCaptionSize) * scale);
    fitLabelWidth(label, 0.9f * pw);
    label->setTextColor(line.question ? eng::Color4B{255, 210, 2, 255} : eng::Color4B{255, 255, 255, 255});
    outlineText(label, scale);
    label->setPosition(screenCenter.x, screenCenter.y + line.at * ph);
    card->addChild(label, 2);
  }
  auto* yes = button("buttons/btn_yes.png", "buttons/btn_yes_tap.png", [this, shown] {
    playEffect(kClick);
    closeCard();
    putInPlace(shown);
  });
  auto* no = button("buttons/btn_no.png", "buttons/btn_no_tap.png", [this] {
    playEffect(kClick);
    closeCard();
  });
  yes->setPosition(screenCenter.x - 0.22f * pw, screenCenter.y - 0.31f * ph);
  no->setPosition(screenCenter.x + 0.22f * pw, screenCenter.y - 0.31f * ph);
  auto* answers = eng::Menu::create();
  answers->setPosition(0, 0);
  answers->setFocusScope("import");  // "import/yes", "import/no"
  answers->addItem(yes);
  answers->addItem(no);
  card->addChild(answers, 3);
}

void Records::closeCard() {
  if (eng::Node* card = getChildByTag(kCardTag)) card->removeFromParent();
  menu->setEnabled(true);
}

void Records::putInPlace(const std::string& shown) {
  const progress::Outcome done = progress::importProgress(eng::settings().path(), pending, dayText("%Y-%m-%d"));
  if (!done.ok()) {
    eng::notices().show(done.kind == progress::Outcome::Refused ? T::importRefused(shown, done.message)
                                                                : T::importFailed(done.message));
    return;
  }
  eng::notices().show(T::importedFrom(shown, done.keptAs));
  loadSoundChoice();  // the sound and music switches as the file has them
  goToScene("records");
}
