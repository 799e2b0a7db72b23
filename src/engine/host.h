// The registry of host-activity methods. The host fills it with methods by name and signature
// (as the phone's native interface names them, e.g. "showAd" "()V"); the game calls through it.
// A call to a method that is not registered does nothing and yields no value.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

using HostValue = std::variant<std::monostate, bool, int, std::string>;
using HostMethod = std::function<HostValue(const std::vector<HostValue>& args)>;

class HostRegistry {
 public:
  void add(const std::string& name, const std::string& signature, HostMethod method);
  void remove(const std::string& name, const std::string& signature);
  bool has(const std::string& name, const std::string& signature) const;
  // nullopt when the method is not registered.
  std::optional<HostValue> call(const std::string& name, const std::string& signature,
                                const std::vector<HostValue>& args = {});
  // Sees every call that found its method: the name and the arguments as text.
  void setObserver(std::function<void(const std::string&, const std::string&)> fn) { observer_ = std::move(fn); }

 private:
  std::map<std::pair<std::string, std::string>, HostMethod> methods_;
  std::function<void(const std::string&, const std::string&)> observer_;
};

}  // namespace eng
