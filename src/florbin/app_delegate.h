// The application delegate: launch, background and foreground steps of the game.
#pragma once
#include "engine/application.h"
#include "engine/geometry.h"

class AppDelegate : public eng::Application {
 public:
  // Registers the named game scenes; nothing else happens at creation.
  AppDelegate();
  // Installs the view, resolution, resource folder, frame rate, the notices' look (clear of the
  // running scene's buttons), the kept sound choice and the word on storage trouble, and runs the
  // first scene.
  bool applicationDidFinishLaunching() override;
  // Stops the frame loop, pauses the engine and (if music is on) the background music.
  void applicationDidEnterBackground() override;
  // The reverse of going to the background, in the same order.
  void applicationWillEnterForeground() override;
  // Every sound off or on again (the M key): the game's sound and music flags follow, the
  // choice is kept in the settings store and a notice tells it.
  void applicationDidChangeMute(bool muted) override;
  // F1 shows the key-help card over whatever scene runs, and closes it.
  void applicationDidPressKey(const std::string& name) override;

  // The design size, set to the view's frame size at launch.
  static eng::Size designSize;
};
