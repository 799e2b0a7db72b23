#include "engine/host.h"

#include "engine/trace.h"

namespace eng {

namespace {

// One argument as the trace shows it: strings quoted as every trace text is, numbers plain,
// bools as words.
std::string argumentText(const HostValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return quotedTraceText(*s);
  if (const auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  return "null";
}

std::string argumentsText(const std::vector<HostValue>& args) {
  std::string out;
  for (const HostValue& a : args) {
    if (!out.empty()) out += ' ';
    out += argumentText(a);
  }
  return out;
}

}  // namespace

void HostRegistry::add(const std::string& name, const std::string& signature, HostMethod method) {
  methods_[{name, signature}] = std::move(method);
}

void HostRegistry::remove(const std::string& name, const std::string& signature) { methods_.erase({name, signature}); }

bool HostRegistry::has(const std::string& name, const std::string& signature) const {
  return methods_.count({name, signature}) != 0;
}

std::optional<HostValue> HostRegistry::call(const std::string& name, const std::string& signature,
                                            const std::vector<HostValue>& args) {
  auto it = methods_.find({name, signature});
  if (it == methods_.end() || !it->second) return std::nullopt;
  if (observer_) observer_(name, argumentsText(args));
  // A copy, so a method that changes the registry while it runs stays valid.
  HostMethod method = it->second;
  return method(args);
}

}  // namespace eng
