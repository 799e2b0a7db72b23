#include "desktop/recorder.h"

#include <SDL.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/replay.h"

namespace desktop {

namespace {

int watchEvent(void* self, SDL_Event* e) {
  static_cast<Recorder*>(self)->note(*e);
  return 0;
}

}  // namespace

Recorder::~Recorder() {
  if (watching_) SDL_DelEventWatch(watchEvent, this);
  if (out_) std::fclose(out_);
}

bool Recorder::start(const std::string& path) {
  out_ = std::fopen(path.c_str(), "w");
  if (!out_) return false;
  std::fprintf(out_, "# recorded by florbin --record at %gx%g\n", engine_.config().frameSize.width,
               engine_.config().frameSize.height);
  std::fflush(out_);
  SDL_AddEventWatch(watchEvent, this);
  watching_ = true;
  return true;
}

void Recorder::note(const SDL_Event& e) {
  if (!out_ || quitWritten_) return;
  // The window shows the frame pixel for pixel; the game's y axis points up.
  const float height = engine_.config().frameSize.height;
  using K = eng::ReplayEvent;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) {
        buttonDown_ = true;
        write(K::Down, float(e.button.x), height - float(e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (buttonDown_ && (e.motion.state & SDL_BUTTON_LMASK))
        write(K::Move, float(e.motion.x), height - float(e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && buttonDown_) {
        buttonDown_ = false;
        write(K::Up, float(e.button.x), height - float(e.button.y));
      }
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
        minimised_ = true;
        write(K::Background);
      } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && minimised_) {
        minimised_ = false;
        write(K::Foreground);
      } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        write(K::Quit);
      }
      break;
    case SDL_QUIT: write(K::Quit); break;
    default: break;
  }
}

void Recorder::write(int kind, float x, float y) {
  eng::ReplayEvent e;
  e.kind = static_cast<eng::ReplayEvent::Kind>(kind);
  // Milliseconds are finer than a frame, and keep the script readable.
  e.time = std::round(engine_.time() * 1000) / 1000;
  e.point = eng::Vec2(x, y);
  if (e.kind == eng::ReplayEvent::Quit) quitWritten_ = true;
  // Flushed line by line, so a session that ends abruptly still leaves a usable script.
  std::fprintf(out_, "%s\n", eng::formatReplayEvent(e).c_str());
  std::fflush(out_);
}

}  // namespace desktop
