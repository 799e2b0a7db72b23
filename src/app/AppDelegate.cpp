// Launch, background and foreground steps of the game.
#include "app/AppDelegate.h"

#include "app/GameManager.h"
#include "app/SceneTable.h"
#include "app/ScreenClass.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/scene_registry.h"
#include "engine/settings.h"
#include "home/Home.h"

eng::Size AppDelegate::designSize;

namespace {

// The room, unless the command line named another registered scene to start with.
eng::Scene* createFirstScene() {
  const std::string& wanted = eng::Engine::current()->config().startScene;
  auto& registry = eng::SceneRegistry::instance();
  if (!wanted.empty() && registry.has(wanted)) return registry.create(wanted);
  return Home::createScene();
}

// The player's sound choice, kept from an earlier run: with both sound and music off, every
// sound is muted at the audio layer too, so that no scene makes a sound.
void loadSoundChoice() {
  GameManager::soundOn = eng::settings().getBool(GameManager::kSoundOnKey, true);
  GameManager::backgroundMusicOn = eng::settings().getBool(GameManager::kBackgroundMusicOnKey, true);
  eng::audio().setMuted(!GameManager::soundOn && !GameManager::backgroundMusicOn);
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
  loadSoundChoice();

  director.runWithScene(createFirstScene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  eng::director().stopAnimation();
  eng::director().pause();
  if (GameManager::backgroundMusicOn) eng::audio().pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
  eng::director().startAnimation();
  eng::director().resume();
  if (GameManager::backgroundMusicOn) eng::audio().resumeBackgroundMusic();
}

void AppDelegate::applicationDidChangeMute(bool muted) {
  GameManager::soundOn = !muted;
  GameManager::backgroundMusicOn = !muted;
  eng::settings().setBool(GameManager::kSoundOnKey, !muted);
  eng::settings().setBool(GameManager::kBackgroundMusicOnKey, !muted);
}
