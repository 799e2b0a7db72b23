// Named scene factories, so that a scene can be started by name (--scene NAME).
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

class Scene;

class SceneRegistry {
 public:
  using Factory = std::function<Scene*()>;
  static SceneRegistry& instance();
  void add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
  bool has(const std::string& name) const { return factories_.count(name) != 0; }
  // A new scene of that name, or null when no such name is registered.
  Scene* create(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace eng
