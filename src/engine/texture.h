// Decoded images, shared per process: each file is read and decoded once, then every sprite and
// frame animation that names it uses the same texture.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

class Files;
class GpuHome;

class Texture {
 public:
  ~Texture();
  int pixelsWide() const { return w_; }
  int pixelsHigh() const { return h_; }
  const std::string& path() const { return path_; }
  // True when no pixel is even partly transparent (JPEG backgrounds): such a picture shown
  // fully opaque looks the same drawn with or without blending. Found out once, on first asking.
  bool isOpaque() const;
  // The decoded pixels, RGBA in byte order (kept for uploads to a new renderer).
  const SDL_Surface* surface() const { return surface_; }
  // The GPU texture for a renderer, uploaded on first use.
  SDL_Texture* sdlTexture(SDL_Renderer* r);
  // Makes a texture from an RGBA surface it takes over (labels, generated images).
  static std::unique_ptr<Texture> fromSurface(SDL_Surface* surface, const std::string& name);
  // Decodes a picture file outside the resource folders (one the game saved, such as a screen
  // capture) afresh each time, so a file written again is seen anew; null when it cannot be read.
  static std::unique_ptr<Texture> fromImageFile(const std::string& path);

 private:
  friend class TextureCache;
  std::string path_;
  int w_ = 0, h_ = 0;
  SDL_Surface* surface_ = nullptr;
  SDL_Texture* gpu_ = nullptr;
  SDL_Renderer* gpuOwner_ = nullptr;
  std::weak_ptr<GpuHome> gpuHome_;          // expires when the renderer holding gpu_ goes away
  bool gpuTracked_ = false;                 // gpu_ belongs to a renderer with a home
  SDL_Renderer* uploadFailedOn_ = nullptr;  // the renderer that refused it (logged once)
  mutable signed char opaque_ = -1;         // -1 until isOpaque() has looked
  void releaseGpu();
};

class TextureCache {
 public:
  explicit TextureCache(const Files& files) : files_(files) {}
  // The texture of a resource path; null (with one log line naming the file) when it is
  // missing or cannot be decoded. Failures are remembered so the file is not tried again.
  Texture* get(const std::string& relativePath);
  // Decodes every file of the list not decoded yet (as get() would), so that a scene can read
  // the pictures its animations will show while it is built rather than in the middle of play.
  void preload(const std::vector<std::string>& relativePaths);
  size_t size() const { return textures_.size(); }
  size_t decodeCount() const { return decodes_; }
  // Drops GPU copies (the renderer is going away).
  void releaseGpu();

 private:
  const Files& files_;
  std::unordered_map<std::string, std::unique_ptr<Texture>> textures_;
  size_t decodes_ = 0;
};

}  // namespace eng
