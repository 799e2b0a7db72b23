#include "engine/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/image_header.h"
#include "engine/log.h"
#include "engine/sdl_renderer.h"

namespace eng {

namespace {

// Loads the PNG and JPEG decoders once, before the decoding thread starts.
void ensureImageCodecs() {
  static const bool ready = [] {
    std::lock_guard<std::mutex> codecs(imageCodecLock());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)ready;
}

size_t liveTextures = 0, liveGpuCopies = 0;

}  // namespace

Texture::Texture() { ++liveTextures; }

size_t Texture::liveCount() { return liveTextures; }
size_t Texture::gpuCopyCount() { return liveGpuCopies; }

Texture::~Texture() {
  --liveTextures;
  releaseGpu();
  if (surface_) SDL_FreeSurface(surface_);
}

void Texture::releaseGpu() {
  if (!gpu_) return;
  // A renderer frees its textures when it goes; one without a home (not made by the runtime)
  // keeps the copy until then, since there is no telling whether it is still alive.
  if (auto home = gpuTracked_ ? gpuHome_.lock() : nullptr) home->releaseTexture(gpu_);
  --liveGpuCopies;
  gpu_ = nullptr;
  gpuOwner_ = nullptr;
  gpuHome_.reset();
  gpuTracked_ = false;
}

void Texture::settle() const {
  if (!decoding_) return;
  decoder_->await(decoding_);
  adopt(decoder_->take(decoding_));
}

void Texture::adopt(DecodedPicture picture) const {
  decoding_.reset();
  surface_ = picture.surface;
  opaque_ = picture.opaque ? 1 : 0;
  if (!surface_) {
    logLine(LogLevel::Warn, "image \"%s\" cannot be loaded: %s", path_.c_str(), picture.error.c_str());
    w_ = h_ = 0;
    return;
  }
  w_ = surface_->w;
  h_ = surface_->h;
}

int Texture::pixelsWide() const {
  if (w_ < 0) settle();
  return w_;
}

int Texture::pixelsHigh() const {
  if (h_ < 0) settle();
  return h_;
}

bool Texture::isOpaque() const {
  settle();
  if (opaque_ < 0) opaque_ = surface_ && everyPixelOpaque(surface_) ? 1 : 0;  // found out once, on first asking
  return opaque_ == 1;
}

namespace {

bool everyPixelAlike(const SDL_Surface* s) {
  if (s->w <= 0 || s->h <= 0) return false;
  const auto* first = static_cast<const uint8_t*>(s->pixels);
  const size_t bytes = size_t(s->format->BytesPerPixel);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = first + size_t(y) * size_t(s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (std::memcmp(row + size_t(x) * bytes, first, bytes) != 0) return false;
  }
  return true;
}

}  // namespace

bool Texture::isOneColour() const {
  settle();
  if (oneColour_ < 0) oneColour_ = surface_ && everyPixelAlike(surface_) ? 1 : 0;  // found out once, on first asking
  return oneColour_ == 1;
}

const SDL_Surface* Texture::surface() const {
  settle();
  return surface_;
}

SDL_Texture* Texture::sdlTexture(SDL_Renderer* r) {
  settle();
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
  ++liveGpuCopies;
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

// A file's picture decoded before this returns: on the running engine's decoding thread, else
// here.
static DecodedPicture decodeNow(const std::string& path) {
  if (Engine* engine = Engine::current()) return engine->textures().decodeFile(path);
  ensureImageCodecs();
  return decodePictureFile(path);
}

std::unique_ptr<Texture> Texture::fromImageFile(const std::string& path) {
  DecodedPicture picture = path.empty() ? DecodedPicture{nullptr, false, "no path"} : decodeNow(path);
  if (!picture.surface) {
    logLine(LogLevel::Warn, "image \"%s\" cannot be loaded: %s", path.c_str(), picture.error.c_str());
    return nullptr;
  }
  auto tex = std::make_unique<Texture>();
  tex->path_ = path;
  tex->adopt(picture);
  return tex;
}

TextureCache::TextureCache(const Files& files) : files_(files) {
  ensureImageCodecs();
  decoder_ = std::make_unique<ImageDecoder>();
  decoder_->holdLater(true);
}

void TextureCache::firstFrameShown() {
  playing_ = true;
  decoder_->holdLater(false);
}

TextureCache::~TextureCache() {
  textures_.clear();  // before the decoding thread they may wait on
  decoder_.reset();
}

Texture* TextureCache::get(const std::string& relativePath) {
  auto it = textures_.find(relativePath);
  if (it != textures_.end()) {
    Texture* known = it->second.get();
    // A preloaded frame the scene is built with (the face at rest): wanted soon, and before the
    // first frame sized from its header rather than waited for.
    if (known && !known->decoded()) {
      decoder_->hurry(known->decoding_);
      if (!playing_ && known->w_ < 0) readSize(*known);
    }
    return known;
  }
  std::unique_ptr<Texture> tex = ask(relativePath, ImageDecoder::Urgency::Soon);
  // Before the first frame the size comes from the header, read here, and the pixels follow;
  // otherwise (or when no header tells it) the picture is waited for, and one that cannot be
  // decoded is no texture at all.
  const bool sized = tex && !playing_ && readSize(*tex);
  if (tex && !sized) {
    tex->settle();
    if (!tex->surface_) tex.reset();
  }
  return keep(relativePath, std::move(tex));
}

void TextureCache::preload(const std::vector<std::string>& relativePaths) {
  for (const std::string& path : relativePaths)
    if (textures_.find(path) == textures_.end()) keep(path, ask(path, ImageDecoder::Urgency::Later));
}

std::unique_ptr<Texture> TextureCache::ask(const std::string& relativePath, ImageDecoder::Urgency urgency) {
  std::string full = files_.fullPath(relativePath);
  if (full.empty()) {
    logLine(LogLevel::Warn, "image \"%s\" cannot be loaded: no such file in the resource folders",
            relativePath.c_str());
    return nullptr;
  }
  ++decodes_;
  auto tex = std::make_unique<Texture>();
  tex->path_ = relativePath;
  tex->w_ = tex->h_ = -1;
  tex->decoder_ = decoder_.get();
  tex->decoding_ = decoder_->request(full, urgency);
  tex->fullPath_ = full;
  return tex;
}

bool TextureCache::readSize(Texture& tex) {
  ++readsHere_;
  return imageFileSize(tex.fullPath_, &tex.w_, &tex.h_);
}

Texture* TextureCache::keep(const std::string& relativePath, std::unique_ptr<Texture> tex) {
  Texture* raw = tex.get();
  if (raw && !raw->decoded()) pending_.push_back(raw);
  textures_.emplace(relativePath, std::move(tex));  // a failure is remembered as null
  return raw;
}

void TextureCache::takeDecoded() {
  auto taken = [&](Texture* t) {
    if (t->decoding_ && decoder_->finished(t->decoding_)) t->settle();
    return t->decoded();
  };
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), taken), pending_.end());
}

size_t TextureCache::pendingCount() const {
  return size_t(std::count_if(pending_.begin(), pending_.end(), [](const Texture* t) { return !t->decoded(); }));
}

void TextureCache::finishDecoding() {
  for (Texture* t : pending_) t->settle();
  pending_.clear();
}

DecodedPicture TextureCache::decodeFile(const std::string& path) {
  ImageDecoder::JobPtr job = decoder_->request(path, ImageDecoder::Urgency::Soon);
  decoder_->await(job);
  return decoder_->take(job);
}

void TextureCache::releaseGpu() {
  for (auto& [path, tex] : textures_)
    if (tex) tex->releaseGpu();
}

}  // namespace eng
