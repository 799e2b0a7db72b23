#include "engine/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/sdl_renderer.h"

namespace eng {

namespace {

// Every image is kept as 32-bit RGBA in byte order, which is what the renderer and the pixel
// read-back both use.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ABGR8888;

// Loads the PNG and JPEG decoders once; decoding needs no video subsystem.
void ensureImageCodecs() {
  static const bool ready = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)ready;
}

// The surface in RGBA byte order; takes over `surface` (freed when a copy was needed).
SDL_Surface* toRgba(SDL_Surface* surface) {
  if (!surface || surface->format->format == kPixelFormat) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0);
  SDL_FreeSurface(surface);
  return converted;
}

}  // namespace

Texture::~Texture() {
  releaseGpu();
  if (surface_) SDL_FreeSurface(surface_);
}

void Texture::releaseGpu() {
  if (!gpu_) return;
  // A renderer frees its textures when it goes; one without a home (not made by the runtime)
  // keeps the copy until then, since there is no telling whether it is still alive.
  if (auto home = gpuTracked_ ? gpuHome_.lock() : nullptr) home->releaseTexture(gpu_);
  gpu_ = nullptr;
  gpuOwner_ = nullptr;
  gpuHome_.reset();
  gpuTracked_ = false;
}

bool Texture::isOpaque() const {
  if (opaque_ < 0) {
    bool opaque = surface_ != nullptr;
    if (opaque && SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    // RGBA in byte order: every fourth byte is an alpha.
    for (int y = 0; opaque && y < h_; ++y) {
      const auto* row = static_cast<const Uint8*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
      for (int x = 0; x < w_; ++x)
        if (row[size_t(x) * 4 + 3] != 255) {
          opaque = false;
          break;
        }
    }
    if (surface_ && SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    opaque_ = opaque ? 1 : 0;
  }
  return opaque_ == 1;
}

SDL_Texture* Texture::sdlTexture(SDL_Renderer* r) {
  if (!r || !surface_) return nullptr;
  bool sameLiveRenderer = gpu_ && gpuOwner_ == r && (!gpuTracked_ || !gpuHome_.expired());
  if (sameLiveRenderer) return gpu_;
  if (uploadFailedOn_ == r) return nullptr;
  releaseGpu();
  gpu_ = SDL_CreateTextureFromSurface(r, surface_);
  if (!gpu_) {
    logLine(LogLevel::Warn, "image \"%s\" cannot be uploaded: %s", path_.c_str(), SDL_GetError());
    uploadFailedOn_ = r;
    return nullptr;
  }
  uploadFailedOn_ = nullptr;
  SDL_SetTextureScaleMode(gpu_, SDL_ScaleModeLinear);
  gpuOwner_ = r;
  auto home = gpuHomeOf(r);
  gpuTracked_ = home != nullptr;
  gpuHome_ = home;
  return gpu_;
}

std::unique_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, const std::string& name) {
  surface = toRgba(surface);
  if (!surface) return nullptr;
  auto tex = std::make_unique<Texture>();
  tex->path_ = name;
  tex->surface_ = surface;
  tex->w_ = surface->w;
  tex->h_ = surface->h;
  return tex;
}

std::unique_ptr<Texture> Texture::fromImageFile(const std::string& path) {
  ensureImageCodecs();
  SDL_Surface* decoded = path.empty() ? nullptr : IMG_Load(path.c_str());
  if (!decoded) {
    logLine(LogLevel::Warn, "image \"%s\" cannot be loaded: %s", path.c_str(),
            path.empty() ? "no path" : IMG_GetError());
    return nullptr;
  }
  return fromSurface(decoded, path);
}

Texture* TextureCache::get(const std::string& relativePath) {
  auto it = textures_.find(relativePath);
  if (it != textures_.end()) return it->second.get();

  std::unique_ptr<Texture> tex;
  std::string full = files_.fullPath(relativePath);
  if (full.empty()) {
    logLine(LogLevel::Warn, "image \"%s\" cannot be loaded: no such file in the resource folders",
            relativePath.c_str());
  } else {
    ensureImageCodecs();
    ++decodes_;
    SDL_Surface* decoded = IMG_Load(full.c_str());
    if (!decoded) {
      logLine(LogLevel::Warn, "image \"%s\" cannot be loaded: %s", relativePath.c_str(), IMG_GetError());
    } else {
      tex = Texture::fromSurface(decoded, relativePath);
      if (!tex) logLine(LogLevel::Warn, "image \"%s\" cannot be loaded: %s", relativePath.c_str(), SDL_GetError());
    }
  }
  Texture* raw = tex.get();
  textures_.emplace(relativePath, std::move(tex));  // a failure is remembered as null
  return raw;
}

void TextureCache::preload(const std::vector<std::string>& relativePaths) {
  for (const std::string& path : relativePaths) get(path);
}

void TextureCache::releaseGpu() {
  for (auto& [path, tex] : textures_)
    if (tex) tex->releaseGpu();
}

}  // namespace eng
