#include "desktop/recorder.h"

#include <cmath>

#include "engine/menu.h"

namespace desktop {

double recordedTime(long step, double stepSeconds) {
  // The tiny nudge keeps a step that falls on a whole millisecond from being rounded down by
  // the error of the product.
  return std::floor(double(step) * stepSeconds * 1000 + 1e-6) / 1000;
}

Recorder::~Recorder() {
  if (!out_) return;
  writeRest();
  std::fclose(out_);
}

bool Recorder::start(const std::string& path, const std::vector<std::string>& header) {
  out_ = std::fopen(path.c_str(), "w");
  if (!out_) return false;
  for (const std::string& line : header) std::fprintf(out_, "# %s\n", line.c_str());
  std::fflush(out_);
  return true;
}

void Recorder::write(eng::ReplayEvent e, long step, double stepSeconds) {
  if (!out_ || quitWritten_) return;
  if (e.kind == eng::ReplayEvent::Hover) {
    // A pointer that rested long enough for a tooltip keeps that rest; one only passing by is
    // replaced by where it goes next.
    if (rest_ && double(step - rest_->step) * stepSeconds + 1e-9 >= eng::Menu::kTooltipDelay) writeRest();
    rest_ = Rest{e, step, stepSeconds};
    return;
  }
  writeRest();
  writeLine(e, step, stepSeconds);
}

void Recorder::writeRest() {
  if (!rest_) return;
  const Rest rest = *rest_;
  rest_.reset();
  writeLine(rest.hover, rest.step, rest.stepSeconds);
}

void Recorder::writeLine(eng::ReplayEvent e, long step, double stepSeconds) {
  e.time = recordedTime(step, stepSeconds);
  if (e.kind == eng::ReplayEvent::Quit) quitWritten_ = true;
  // Flushed line by line, so a session that ends abruptly still leaves a usable script.
  std::fprintf(out_, "%s\n", eng::formatReplayEvent(e).c_str());
  std::fflush(out_);
}

}  // namespace desktop
