// A demo of every runtime capability, with pictures drawn by code (florbin --scene demo).
#pragma once

namespace eng {
class Scene;
}

// The demo's first page in a new scene.
eng::Scene* createDemoScene();
// Registers the demo under the name "demo" in the scene registry.
void registerDemoScene();
