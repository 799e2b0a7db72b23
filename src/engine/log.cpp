#include "engine/log.h"

#include <unistd.h>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/escaped_text.h"

namespace eng {

namespace {

LogLevel gThreshold = LogLevel::Warn;
std::string gPrefix;  // "florbin: " once the host names itself

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warn: return "warn";
    case LogLevel::Error: return "error";
    case LogLevel::Off: return "off";
  }
  return "?";
}

// Writes the whole buffer, retrying after interrupted or partial writes.
void writeAll(const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(STDERR_FILENO, p, left);
    if (n < 0) return;
    p += n;
    left -= size_t(n);
  }
}

}  // namespace

void setLogLevel(LogLevel level) { gThreshold = level; }

LogLevel logLevel() { return gThreshold; }

bool parseLogLevel(const char* text, LogLevel* out) {
  if (!text) return false;
  for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warn, LogLevel::Error, LogLevel::Off}) {
    if (std::strcmp(text, levelName(l)) == 0) {
      *out = l;
      return true;
    }
  }
  return false;
}

void setLogPrefix(const char* program) { gPrefix = program && *program ? std::string(program) + ": " : ""; }

void logLine(LogLevel level, const char* format, ...) {
  if (level == LogLevel::Off || level < gThreshold) return;
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string message(n > 0 ? size_t(n) : 0, '\0');
  if (n > 0) std::vsnprintf(message.data(), message.size() + 1, format, args);
  va_end(args);
  // Built whole and written in one call, so lines from one run never interleave mid-line; a
  // name holding a control character cannot start a line of its own.
  const std::string line = gPrefix + levelName(level) + ": " + escapeControls(message) + "\n";
  std::lock_guard<std::mutex> lock(standardErrorLock());
  writeAll(line);
}

std::mutex& standardErrorLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace eng
