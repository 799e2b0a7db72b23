#include "engine/trace.h"

#include <cerrno>
#include <cstring>

#include "engine/escaped_text.h"
#include "engine/log.h"

namespace eng {

Trace::~Trace() {
  if (f_) std::fclose(f_);
}

bool Trace::open(const std::string& path) {
  if (f_) std::fclose(f_);
  f_ = std::fopen(path.c_str(), "w");
  path_ = path;
  failed_ = f_ == nullptr;
  return f_ != nullptr;
}

void Trace::line(double t, const std::string& text) {
  if (!f_) return;
  // One event, one line: a path or a text holding a control character cannot add a fake line.
  // Flushed at once, so the trace is complete up to the last event even if the run dies.
  const std::string shown = escapeControls(text);
  const bool written = std::fprintf(f_, "%.3f %s\n", t, shown.c_str()) >= 0 && std::fflush(f_) == 0;
  if (!written && !failed_) {
    logLine(LogLevel::Error, "the trace file %s cannot be written: %s", path_.c_str(), std::strerror(errno));
    failed_ = true;
  }
}

std::string quotedTraceText(const std::string& text) {
  std::string out = "\"";
  for (char ch : text) {
    if (ch == '"' || ch == '\\') out += '\\';
    out += ch;
  }
  return escapeControls(out) + "\"";
}

}  // namespace eng
