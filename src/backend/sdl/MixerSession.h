#pragma once
// An open SDL2_mixer output: the audio subsystem started and Mix_OpenAudio done for the
// object's lifetime. On the "dummy" driver nothing reaches a sound card, which is what the
// headless backend uses to decode with the same code as the real device.
#include <memory>
#include <string>

struct SDL_Thread;

namespace backend {

class MixerSession {
 public:
  // Null (and a warning line) when no output could be opened. `driver` empty: SDL's choice.
  // Sets SDL's driver hint, so only for a thread that is alone in using SDL.
  static std::unique_ptr<MixerSession> Open(const std::string& driver, int voices);
  // SDL's default output; null when none opens. Touches no hint and logs nothing, so that a
  // worker thread can open the output while the main thread goes on with SDL's video; `note`
  // tells what the log should say, if anything. When none opens but SDL's audio subsystem came
  // up, its driver is stopped and `quitSubsystem` set: the main thread, which alone changes the
  // subsystem counts (shared with the video's), is to call QuitSubsystem then.
  static std::unique_ptr<MixerSession> OpenDefault(int voices, std::string& note, bool& quitSubsystem);
  static void QuitSubsystem();
  // For the main thread, before the output is opened: when the user has named no driver and
  // ALSA has no playback device and no configuration here, SDL's drivers are tried without it.
  // ALSA would fail to open, and quitting it after the failure waits for its device-watching
  // thread (up to 100 ms, which a quit soon after start then waited for too).
  static void LeaveOutAlsaWithoutDevice();
  // Starts closing the output on a thread of its own: SDL's mixing thread sleeps two mixing
  // passes before it ends, and the close waits for it. Nothing may use the mixer after this
  // call; the destructor finishes the close.
  void BeginClosing();
  ~MixerSession();
  MixerSession(const MixerSession&) = delete;
  MixerSession& operator=(const MixerSession&) = delete;

  int FrequencyHz() const { return _frequencyHz; }
  int Channels() const { return _channels; }
  int BytesPerSample() const { return _bytesPerSample; }
  int Voices() const { return _voices; }

 private:
  MixerSession(int frequencyHz, int channels, int bytesPerSample, int voices);
  static std::unique_ptr<MixerSession> OpenMixer(int voices, std::string& problem);
  SDL_Thread* _closing = nullptr;  // the thread closing the output, until joined
  bool _closeBegun = false;
  int _frequencyHz;
  int _channels;
  int _bytesPerSample;
  int _voices;
};

}  // namespace backend
