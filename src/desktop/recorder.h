// --record: writes the input of a live window session as a replay script, one line per event,
// as it happens: the left button as the finger (in the game's coordinates), minimising and
// restoring as background and foreground, and closing as quit.
#pragma once
#include <cstdio>
#include <string>

union SDL_Event;
namespace eng {
class Engine;
}

namespace desktop {

class Recorder {
 public:
  explicit Recorder(eng::Engine& engine) : engine_(engine) {}
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  // Creates the script file and starts watching the window's events; false when it cannot.
  bool start(const std::string& path);
  // Writes the event if it belongs in a script (the watch calls this for every event).
  void note(const SDL_Event& e);

 private:
  void write(int kind, float x = 0, float y = 0);  // kind: an eng::ReplayEvent::Kind
  eng::Engine& engine_;
  FILE* out_ = nullptr;
  bool watching_ = false, minimised_ = false, quitWritten_ = false, buttonDown_ = false;
};

}  // namespace desktop
