// Launch, background and foreground steps of the game.
#include "florbin/app_delegate.h"

#include "app/game_manager.h"
#include "app/key_help_card.h"
#include "app/screen_class.h"
#include "app/sound_choice.h"
#include "app/storage_notice.h"
#include "engine/audio.h"
#include "engine/button_boxes.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/notice_layer.h"
#include "engine/scene_registry.h"
#include "florbin/scene_table.h"
#include "home/home.h"

eng::Size AppDelegate::designSize;

namespace {

// The room, unless the command line named another registered scene to start with.
eng::Scene* createFirstScene() {
  const std::string& wanted = eng::Engine::current()->config().startScene;
  auto& registry = eng::SceneRegistry::instance();
  if (!wanted.empty() && registry.has(wanted)) return registry.create(wanted);
  return Home::createScene();
}

// Notices in the game's rounded, very legible lettering.
eng::NoticeStyle noticeStyle() {
  eng::NoticeStyle style;
  style.font = "fonts/Excalibur Logotype Normal.ttf";
  return style;
}

}  // namespace

AppDelegate::AppDelegate() { registerGameScenes(); }

bool AppDelegate::applicationDidFinishLaunching() {
  eng::Director& director = eng::director();
  eng::View* view = director.getOpenGLView();
  if (!view) view = director.createView("Florbin");

  eng::Size frame = view->getFrameSize();
  designSize = frame;
  view->setDesignResolutionSize(frame.width, frame.height, eng::ResolutionPolicy::NoBorder);

  ScreenClass screen = chooseScreenClass(frame);
  eng::files().setSearchPaths({screen.folder});
  director.setContentScaleFactor(screen.contentScaleFactor);
  director.setAnimationInterval(1.0 / 60);
  eng::notices().setStyle(noticeStyle());
  eng::notices().setButtonsUnder([] { return eng::buttonBoxes(eng::director().getRunningScene()); });
  loadSoundChoice();
  tellStorageTrouble();

  director.runWithScene(createFirstScene());
  return true;
}

// A game the player paused holds its music paused itself; the background leaves it so, and
// coming back does not start it under the pause card.
void AppDelegate::applicationDidEnterBackground() {
  eng::director().stopAnimation();
  eng::director().pause();
  if (GameManager::backgroundMusicOn && !eng::director().isScenePaused()) eng::audio().pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
  eng::director().startAnimation();
  eng::director().resume();
  if (GameManager::backgroundMusicOn && !eng::director().isScenePaused()) eng::audio().resumeBackgroundMusic();
}

void AppDelegate::applicationDidChangeMute(bool muted) { muteEverySound(muted); }

void AppDelegate::applicationDidPressKey(const std::string& name) {
  if (name == "F1") KeyHelpCard::toggleOverRunningScene();
}
