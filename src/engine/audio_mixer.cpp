// The sound-card backend: effects and background music through SDL_mixer. Sound files are
// looked up in the resource folders, decoded once and kept; a missing or undecodable file is
// named once in the log and stays silent.
#include <SDL.h>
#include <SDL_mixer.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <unordered_map>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/log.h"

namespace eng {

namespace {

constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;

class MixerAudio : public Audio {
 public:
  explicit MixerAudio(const Files& files) : files_(files) { Mix_AllocateChannels(kFirstChannels); }

  ~MixerAudio() override {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    for (auto& [path, music] : musics_) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The last SDL user shuts SDL down, so nothing of it outlives the runtime.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }

  bool isBackgroundMusicPlaying() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

 protected:
  int doPlayEffect(const AudioRequest& r) override {
    Mix_Chunk* chunk = chunk_(r.path);
    if (!chunk) return -1;
    if (r.pitch != 1) logLine(LogLevel::Debug, "sound \"%s\": pitch %g is played at 1", r.path.c_str(), r.pitch);
    int channel = Mix_PlayChannel(-1, chunk, r.loop ? -1 : 0);
    if (channel < 0 && grow()) channel = Mix_PlayChannel(-1, chunk, r.loop ? -1 : 0);
    if (channel < 0) return -1;
    float pan = std::clamp(r.pan, -1.0f, 1.0f);
    Uint8 left = Uint8(pan <= 0 ? 255 : 255 * (1 - pan));
    Uint8 right = Uint8(pan >= 0 ? 255 : 255 * (1 + pan));
    Mix_SetPanning(channel, left, right);  // 255/255 removes an earlier pan of this channel
    Mix_Volume(channel, int(std::clamp(r.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    return channel;
  }

  void doPlayMusic(const AudioRequest& r) override {
    Mix_HaltMusic();
    Mix_Music* music = music_(r.path);
    if (music && Mix_PlayMusic(music, r.loop ? -1 : 0) != 0) {
      logLine(LogLevel::Warn, "music \"%s\" cannot be played: %s", r.path.c_str(), Mix_GetError());
    }
  }
  void doStopMusic() override { Mix_HaltMusic(); }
  void doPauseMusic() override { Mix_PauseMusic(); }
  void doResumeMusic() override { Mix_ResumeMusic(); }
  void doStopEffects() override { Mix_HaltChannel(-1); }

 private:
  // More channels when every one is busy, up to a limit.
  bool grow() {
    int now = Mix_AllocateChannels(-1);
    if (now >= kMostChannels) return false;
    Mix_AllocateChannels(std::min(now * 2, kMostChannels));
    return true;
  }

  // The full path of a sound, or "" (named once in the log) when no resource folder has it.
  std::string locate(const std::string& path) {
    std::string full = files_.fullPath(path);
    if (full.empty()) warnOnce(path, "sound file \"" + path + "\" was not found; it stays silent");
    return full;
  }

  Mix_Chunk* chunk_(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    std::string full = locate(path);
    if (!full.empty()) {
      // The file is opened and closed here: on a file it cannot decode, the mixer would leave
      // a file handle of its own open.
      if (SDL_RWops* rw = SDL_RWFromFile(full.c_str(), "rb")) {
        chunk = Mix_LoadWAV_RW(rw, 0);
        SDL_RWclose(rw);
      }
      if (!chunk)
        warnOnce(path, "sound file \"" + full + "\" cannot be decoded (" + Mix_GetError() + "); it stays silent");
    }
    chunks_[path] = chunk;  // failures too, so the file is not tried again
    return chunk;
  }

  Mix_Music* music_(const std::string& path) {
    auto it = musics_.find(path);
    if (it != musics_.end()) return it->second;
    Mix_Music* music = nullptr;
    std::string full = locate(path);
    if (!full.empty()) {
      music = Mix_LoadMUS(full.c_str());
      if (!music)
        warnOnce(path, "music file \"" + full + "\" cannot be decoded (" + Mix_GetError() + "); it stays silent");
    }
    musics_[path] = music;
    return music;
  }

  void warnOnce(const std::string& path, const std::string& message) {
    if (warned_.insert(path).second) logLine(LogLevel::Warn, "%s", message.c_str());
  }

  const Files& files_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::unordered_map<std::string, Mix_Music*> musics_;
  std::set<std::string> warned_;
};

}  // namespace

namespace {

bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

bool isSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// Whether the machine has anything to play sound on: a sound card, or a sound server. Without
// one, SDL's attempts print pages of driver complaints before failing anyway.
bool soundOutputPresent() {
#ifdef FLORBIN_WEB_AUDIO
  return true;  // a page always has the browser's audio, which starts with the player's first tap
#endif
  if (isSet("SDL_AUDIODRIVER") || isSet("PULSE_SERVER") || exists("/dev/snd")) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return false;
  const std::string dir = runtime;
  return exists(dir + "/pulse/native") || exists(dir + "/pipewire-0");
}

}  // namespace

std::unique_ptr<Audio> makeMixerAudio(const Files& files) {
  if (!soundOutputPresent()) {
    logLine(LogLevel::Warn, "no audio device (no sound card or sound server found); the game runs without sound");
    return makeSilentAudio();
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logLine(LogLevel::Warn, "no audio device (%s); the game runs without sound", SDL_GetError());
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    return makeSilentAudio();
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logLine(LogLevel::Warn, "no audio device (%s); the game runs without sound", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    return makeSilentAudio();
  }
  return std::make_unique<MixerAudio>(files);
}

}  // namespace eng
