// The trace of observable events: "<t> scene <Layer>", "<t> effect <path>",
// "<t> music play|stop|pause|resume [<path>]", "<t> set <key> <value>", "<t> host <method> [<args>]",
// "<t> notice "<text>"", each line starting with the virtual time in seconds with three decimals.
// Control characters anywhere in a line are written as escapes (escaped_text.h), so one event
// stays one line whatever a field holds.
#pragma once
#include <cstdio>
#include <string>

namespace eng {

class Trace {
 public:
  ~Trace();
  bool open(const std::string& path);
  void line(double t, const std::string& text);
  // True once a line could not be written whole (a full disk, an I/O error); logged once.
  bool failed() const { return failed_; }

 private:
  FILE* f_ = nullptr;
  std::string path_;
  bool failed_ = false;
};

// A text field as the trace writes it: in double quotes, with backslashes, quotes and control
// characters escaped (\\, \", \n, \t, \xHH), so that one event stays one line.
std::string quotedTraceText(const std::string& text);

}  // namespace eng
