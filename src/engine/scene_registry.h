// Named scene factories, so that a scene can be started by name (--scene NAME), and handed a
// value when it is reached so (what the scene before it leaves it: an outcome, a level).
#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

class Scene;

// What one scene hands the next one it goes to by name; empty when it hands nothing (as from the
// command line). The two scenes agree on its type; the registry only carries it.
using SceneValue = std::any;

class SceneRegistry {
 public:
  using Factory = std::function<Scene*()>;
  using ValueFactory = std::function<Scene*(const SceneValue&)>;
  static SceneRegistry& instance();
  // A scene that takes no value (a value handed to it is dropped).
  void add(const std::string& name, Factory factory);
  // A scene built from the value it is handed (an empty one when none is).
  void addTakingValue(const std::string& name, ValueFactory factory) { factories_[name] = std::move(factory); }
  bool has(const std::string& name) const { return factories_.count(name) != 0; }
  // A new scene of that name, or null when no such name is registered.
  Scene* create(const std::string& name, const SceneValue& value = {}) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, ValueFactory> factories_;
};

}  // namespace eng
