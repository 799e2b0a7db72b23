// Decoded images, shared per process: each file is read and decoded once, then every sprite and
// frame animation that names it uses the same texture. The decoding is done off the main thread
// (image_decoder.h): a texture may be handed out before its pixels are in, and whatever needs
// them (drawing, its size when no header told it) waits for that one picture.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/image_decoder.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

class Files;
class GpuHome;

class Texture {
 public:
  Texture();
  ~Texture();
  // Pictures alive in the process, and how many of them hold a GPU copy; a long play watches
  // both stay flat.
  static size_t liveCount();
  static size_t gpuCopyCount();
  // The picture's size in pixels (0 x 0 when it cannot be decoded).
  int pixelsWide() const;
  int pixelsHigh() const;
  const std::string& path() const { return path_; }
  // True when no pixel is even partly transparent (JPEG backgrounds): such a picture shown
  // fully opaque looks the same drawn with or without blending.
  bool isOpaque() const;
  // True when every pixel is the same (a plain dimming panel): a quad of it lays one colour.
  bool isOneColour() const;
  // The decoded pixels, RGBA in byte order (kept for uploads to a new renderer); null when the
  // picture cannot be decoded.
  const SDL_Surface* surface() const;
  // The GPU texture for a renderer, uploaded on first use.
  SDL_Texture* sdlTexture(SDL_Renderer* r);
  // True once the pixels are in (or known to be missing): nothing about it waits any more.
  bool decoded() const { return !decoding_; }
  // Makes a texture from an RGBA surface it takes over (labels, generated images).
  static std::unique_ptr<Texture> fromSurface(SDL_Surface* surface, const std::string& name);
  // Decodes a picture file outside the resource folders (one the game saved, such as a screen
  // capture) afresh each time, so a file written again is seen anew; null when it cannot be read.
  static std::unique_ptr<Texture> fromImageFile(const std::string& path);

 private:
  friend class TextureCache;
  // Takes the decoded pixels in, waiting for them first.
  void settle() const;
  void adopt(DecodedPicture picture) const;
  std::string path_;
  std::string fullPath_;  // the file decoded, for a resource
  // Until the decoding thread hands the pixels over, the size is the file header's (-1 when
  // none was read) and the rest is empty.
  mutable int w_ = 0, h_ = 0;
  mutable SDL_Surface* surface_ = nullptr;
  mutable signed char opaque_ = -1;  // -1 until found out
  mutable signed char oneColour_ = -1;
  mutable ImageDecoder::JobPtr decoding_;
  ImageDecoder* decoder_ = nullptr;
  SDL_Texture* gpu_ = nullptr;
  SDL_Renderer* gpuOwner_ = nullptr;
  std::weak_ptr<GpuHome> gpuHome_;          // expires when the renderer holding gpu_ goes away
  bool gpuTracked_ = false;                 // gpu_ belongs to a renderer with a home
  SDL_Renderer* uploadFailedOn_ = nullptr;  // the renderer that refused it (logged once)
  void releaseGpu();
};

class TextureCache {
 public:
  explicit TextureCache(const Files& files);
  ~TextureCache();
  // The texture of a resource path; null (with one log line naming the file) when it is missing
  // or cannot be decoded. The file is decoded on the decoding thread: before the first frame its
  // size is read from its header here and the texture handed out at once, so that a scene lays
  // out while its pictures are decoded (one whose pixels then turn out broken draws nothing and
  // is named in the log); from the first frame on the picture is waited for.
  Texture* get(const std::string& relativePath);
  // Asks for every file of the list not asked for yet (as get() would, but after the pictures
  // the scene is built with, and opening nothing here), so that a scene's animations find their
  // frames decoded by the time they show them.
  void preload(const std::vector<std::string>& relativePaths);
  // Takes in the pictures the decoding thread has finished; the runtime calls it between frames.
  void takeDecoded();
  // Waits until every picture asked for is decoded and taken in (tests, benchmarks).
  void finishDecoding();
  // From the first frame on, no picture file is opened on this thread (sizes come from the
  // decoding thread too), and the preloaded animation frames are decoded.
  void firstFrameShown();
  // Picture files this thread opened (header reads before the first frame).
  size_t filesReadHere() const { return readsHere_; }
  size_t size() const { return textures_.size(); }
  size_t decodeCount() const { return decodes_; }
  // Pictures asked for whose pixels are not taken in yet.
  size_t pendingCount() const;
  // Decodes a file outside the resource folders at once, on the decoding thread (the picture is
  // the caller's to take in or free).
  DecodedPicture decodeFile(const std::string& path);
  // Drops GPU copies (the renderer is going away).
  void releaseGpu();
  ImageDecoder& decoder() { return *decoder_; }

 private:
  // A texture of the file, its decoding asked for; null when no resource folder holds it.
  std::unique_ptr<Texture> ask(const std::string& relativePath, ImageDecoder::Urgency urgency);
  // Reads the size from the file's header; false when it tells none.
  bool readSize(Texture& tex);
  Texture* keep(const std::string& relativePath, std::unique_ptr<Texture> tex);
  const Files& files_;
  std::unique_ptr<ImageDecoder> decoder_;  // outlives the textures that wait on it
  std::unordered_map<std::string, std::unique_ptr<Texture>> textures_;
  std::vector<Texture*> pending_;
  size_t decodes_ = 0, readsHere_ = 0;
  bool playing_ = false;
};

}  // namespace eng
