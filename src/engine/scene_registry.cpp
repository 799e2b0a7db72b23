/*
 * Keeps scene factories by name in one form, taking a value, so create calls them all alike.
 */
#include "engine/scene_registry.h"

namespace eng {

SceneRegistry& SceneRegistry::instance() {
  static SceneRegistry registry;
  return registry;
}

// Adding a name again replaces its factory.
void SceneRegistry::add(const std::string& name, Factory factory) {
  factories_[name] = [factory = std::move(factory)](const SceneValue&) { return factory(); };
}

Scene* SceneRegistry::create(const std::string& name, const SceneValue& value) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : it->second(value);
}

// The names come out sorted, in the map's order.
std::vector<std::string> SceneRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, factory] : factories_) out.push_back(name);
  return out;
}

}  // namespace eng
