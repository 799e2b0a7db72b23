// One log line per call, to standard error, filtered by a level (--log-level).
#pragma once
#include <mutex>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

void setLogLevel(LogLevel level);
LogLevel logLevel();
// Reads "debug", "info", "warn", "error" or "off"; false for anything else.
bool parseLogLevel(const char* text, LogLevel* out);
// The name that starts every line, set by the host program ("florbin: warn: ..."); none by default.
void setLogPrefix(const char* program);
// printf-style; writes "<prefix>: <level>: <message>\n" when level is at or above the threshold,
// with control characters in the message written as \xNN escapes (escaped_text.h).
void logLine(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Held while a line goes to standard error: a log line, or a library that prints notes of its
// own in pieces (libpng, while the decoding thread decodes), so that no two lines mix.
std::mutex& standardErrorLock();

}  // namespace eng
