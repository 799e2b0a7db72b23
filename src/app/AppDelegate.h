// The application delegate: launch, background and foreground steps of the game.
#pragma once
#include "engine/application.h"

class AppDelegate : public eng::Application {
 public:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
