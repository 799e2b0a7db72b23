/*
 * Keeps the one shared registry, built on first use, which makes scenes by calling the factory
 * stored under a name and lists the names in sorted order.
 */
#include "engine/scene_registry.h"

namespace eng {

SceneRegistry& SceneRegistry::instance() {
  static SceneRegistry registry;
  return registry;
}

Scene* SceneRegistry::create(const std::string& name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : it->second();
}

std::vector<std::string> SceneRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, factory] : factories_) out.push_back(name);
  return out;
}

}  // namespace eng
