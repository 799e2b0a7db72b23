// Text as one line of the log or the trace shows it: control characters written as escapes (a
// newline as \n, a tab as \t, any other, DEL too, as \xNN), so that a name holding one cannot
// break a line or add a fake one. Other bytes (UTF-8 names too) stay as they are.
#pragma once
#include <string>
#include <string_view>

namespace eng {

std::string escapeControls(std::string_view text);

}  // namespace eng
