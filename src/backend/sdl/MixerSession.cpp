#include "backend/sdl/MixerSession.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Log.h"

namespace backend {

// Mix_OpenAudio on the audio subsystem that is up; null and `problem` when it fails.
std::unique_ptr<MixerSession> MixerSession::OpenMixer(int voices, std::string& problem) {
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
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

std::unique_ptr<MixerSession> MixerSession::OpenDefaultOrSilent(int voices, std::string& note) {
  std::string problem = "Audio: no sound output";
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (auto session = OpenMixer(voices, problem)) return session;
    SDL_AudioQuit();  // the subsystem stays counted as up, now on the dummy driver
  }
  if (SDL_AudioInit("dummy") != 0) {
    note = problem + "; " + SDL_GetError();
    return nullptr;
  }
  note = problem + "; sounds are silent";
  return OpenMixer(voices, problem);
}

MixerSession::MixerSession(int frequencyHz, int channels, int bytesPerSample, int voices)
    : _frequencyHz(frequencyHz), _channels(channels), _bytesPerSample(bytesPerSample), _voices(voices) {}

MixerSession::~MixerSession() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace backend
