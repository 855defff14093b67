#pragma once
// An open SDL2_mixer output: the audio subsystem started and Mix_OpenAudio done for the
// object's lifetime. On the "dummy" driver nothing reaches a sound card, which is what the
// headless backend uses to decode with the same code as the real device.
#include <memory>
#include <string>

namespace backend {

class MixerSession {
 public:
  // Null (and a warning line) when no output could be opened. `driver` empty: SDL's choice.
  static std::unique_ptr<MixerSession> Open(const std::string& driver, int voices);
  ~MixerSession();
  MixerSession(const MixerSession&) = delete;
  MixerSession& operator=(const MixerSession&) = delete;

  int FrequencyHz() const { return _frequencyHz; }
  int Channels() const { return _channels; }
  int BytesPerSample() const { return _bytesPerSample; }
  int Voices() const { return _voices; }

 private:
  MixerSession(int frequencyHz, int channels, int bytesPerSample, int voices);
  int _frequencyHz;
  int _channels;
  int _bytesPerSample;
  int _voices;
};

}  // namespace backend
