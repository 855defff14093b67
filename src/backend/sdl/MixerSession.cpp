#include "backend/sdl/MixerSession.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "backend/sdl/WorkerThread.h"
#include "engine/Log.h"

namespace backend {

namespace {
// Frames per mixing pass. On the "dummy" driver nobody listens, but closing the output waits
// for its thread's sleep of a few passes: short passes keep the close short (about 3 ms).
constexpr int CHUNK_FRAMES = 1024;
constexpr int DUMMY_CHUNK_FRAMES = 64;

// Whether ALSA could reach a sound output here: a playback device, or a configuration that may
// route sound elsewhere (a plugin, a remote card).
bool AlsaMayPlay() {
  namespace fs = std::filesystem;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/dev/snd", error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("pcmC") && name.ends_with('p')) return true;
  }
  if (std::getenv("ALSA_CONFIG_PATH")) return true;
  for (const char* config : {"/etc/asound.conf", "/etc/alsa/conf.d", "/usr/share/alsa/alsa.conf.d"})
    if (fs::exists(config, error) && !fs::is_empty(config, error)) return true;
  const char* home = std::getenv("HOME");
  return home && fs::exists(fs::path(home) / ".asoundrc", error);
}
}  // namespace

void MixerSession::LeaveOutAlsaWithoutDevice() {
  if (SDL_GetHint(SDL_HINT_AUDIODRIVER) || AlsaMayPlay()) return;  // the user's choice, or a chance of sound
  std::string drivers;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    const std::string_view name = SDL_GetAudioDriver(i);
    if (name == "alsa" || name == "disk" || name == "dummy") continue;  // the last two only when named
    drivers += (drivers.empty() ? "" : ",") + std::string(name);
  }
  if (!drivers.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
}

// Mix_OpenAudio on the audio subsystem that is up; null and `problem` when it fails.
std::unique_ptr<MixerSession> MixerSession::OpenMixer(int voices, std::string& problem) {
  Mix_Init(MIX_INIT_OGG);
  const char* driver = SDL_GetCurrentAudioDriver();
  const int chunkFrames = driver && std::string_view(driver) == "dummy" ? DUMMY_CHUNK_FRAMES : CHUNK_FRAMES;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, chunkFrames) != 0) {
    problem = std::string("Audio: cannot open the sound output: ") + Mix_GetError();
    Mix_Quit();
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  const int allocated = Mix_AllocateChannels(voices);
  return std::unique_ptr<MixerSession>(
      new MixerSession(frequency, channels, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8), allocated));
}

std::unique_ptr<MixerSession> MixerSession::Open(const std::string& driver, int voices) {
  if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Warning(std::string("Audio: no sound output: ") + SDL_GetError());
    return nullptr;
  }
  std::string problem;
  auto session = OpenMixer(voices, problem);
  if (!session) {
    engine::Log::Warning(problem);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return session;
}

std::unique_ptr<MixerSession> MixerSession::OpenDefault(int voices, std::string& note, bool& quitSubsystem) {
  std::string problem;
  quitSubsystem = false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (auto session = OpenMixer(voices, problem)) return session;
    SDL_AudioQuit();  // the driver's threads end now, not at the quit
    quitSubsystem = true;
  } else {
    problem = std::string("Audio: no sound output: ") + SDL_GetError();
  }
  note = problem + "; sounds are silent";
  return nullptr;
}

void MixerSession::QuitSubsystem() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

MixerSession::MixerSession(int frequencyHz, int channels, int bytesPerSample, int voices)
    : _frequencyHz(frequencyHz), _channels(channels), _bytesPerSample(bytesPerSample), _voices(voices) {}

void MixerSession::BeginClosing() {
  if (_closeBegun) return;
  _closeBegun = true;
  Mix_HaltChannel(-1);
  // An SDL thread, so that SDL frees what it keeps per thread when the close ends.
  _closing = StartWorker([](void*) { Mix_CloseAudio(); return 0; }, "audio-close", nullptr);
  if (!_closing) Mix_CloseAudio();  // no thread to be had: close here
}

MixerSession::~MixerSession() {
  if (_closing) {
    SDL_WaitThread(_closing, nullptr);
  } else if (!_closeBegun) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
  }
  // The subsystem counts (shared with the video's) change only here, on the thread that owns SDL.
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace backend
