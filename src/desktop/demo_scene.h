// A demo of every runtime capability, with pictures drawn by code (florbin --scene demo).
#pragma once

namespace eng {
class Scene;
}

// The demo's first page in a new scene.
eng::Scene* createDemoScene();
// The demo's scene name.
inline constexpr const char* kDemoSceneName = "demo";
// Registers the demo under its name in the scene registry.
void registerDemoScene();
