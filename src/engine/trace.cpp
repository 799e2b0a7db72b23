#include "engine/trace.h"

namespace eng {

Trace::~Trace() {
  if (f_) std::fclose(f_);
}

bool Trace::open(const std::string& path) {
  if (f_) std::fclose(f_);
  f_ = std::fopen(path.c_str(), "w");
  return f_ != nullptr;
}

void Trace::line(double t, const std::string& text) {
  if (!f_) return;
  // Flushed at once, so the trace is complete up to the last event even if the run dies.
  std::fprintf(f_, "%.3f %s\n", t, text.c_str());
  std::fflush(f_);
}

}  // namespace eng
