#include "engine/trace.h"

#include <cerrno>
#include <cstring>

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
  // Flushed at once, so the trace is complete up to the last event even if the run dies.
  const bool written = std::fprintf(f_, "%.3f %s\n", t, text.c_str()) >= 0 && std::fflush(f_) == 0;
  if (!written && !failed_) {
    logLine(LogLevel::Error, "the trace file %s cannot be written: %s", path_.c_str(), std::strerror(errno));
    failed_ = true;
  }
}

std::string quotedTraceText(const std::string& text) {
  std::string out = "\"";
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (ch == '\n') {
      out += "\\n";
    } else if (ch == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

}  // namespace eng
