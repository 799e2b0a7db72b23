// Internal to the drawing code: how textures find out whether the SDL renderer that holds their
// GPU copy is still alive, so that a texture outliving its renderer never touches freed memory,
// and a texture freed mid-frame never leaves a dangling pointer in a pending batch.
#pragma once
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// Owned by the live SDL renderer; textures keep a weak reference to it.
class GpuHome {
 public:
  virtual ~GpuHome() = default;
  // Frees a GPU texture made on this renderer (drawing pending batches that use it first).
  virtual void releaseTexture(SDL_Texture* texture) = 0;
};

// The home of a renderer made by makeSdlRenderer; null for any other SDL renderer.
std::shared_ptr<GpuHome> gpuHomeOf(SDL_Renderer* renderer);

}  // namespace eng
