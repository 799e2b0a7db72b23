// The game's application delegate: the engine calls it when launching has finished and when
// the app goes to the background or comes back.
#pragma once
#include <string>

namespace eng {

class Application {
 public:
  virtual ~Application() = default;
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  // The player muted or unmuted every sound (the desktop's M key); the game keeps the choice.
  virtual void applicationDidChangeMute(bool muted) {}
  // A key other than the back key, by SDL's name, after the running scene's layers heard it: the
  // keys that mean the same in every scene are the application's (the desktop's F1).
  virtual void applicationDidPressKey(const std::string& name) {}
};

}  // namespace eng
