#pragma once
// Sound through SDL2_mixer: clips decoded whole into mixer chunks, each playing voice on its own
// mixer channel. A pitch other than 1 (rare) plays a resampled copy of the chunk. A sound is
// decoded on a worker thread as soon as it is loaded (a card loads its sounds a second or more
// before it speaks them), and on the main thread only when it is played before the worker got to
// it; a sound of several seconds takes tens of milliseconds to decode.
//
// Opening the sound output can take long (a sound server, or probing for a card that is not
// there: seconds on some machines), so it happens on a worker thread while the app starts, and
// nothing waits for it: until it is open, and for good when none opens, sounds play silently on
// the real clock (TimedVoices), and after WAIT_FOR_OUTPUT_SECS without an output HasOutput says
// there is none, so that the app can say so at once. The workers are SDL threads, so that SDL
// frees what it keeps per thread (its error text) when each ends. Closing waits for SDL's mixing
// thread, so at the end it too runs on a thread of its own (BeginClosing) while the rest of the
// backend goes.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/sdl/SoundDecoder.h"
#include "backend/sdl/TimedVoices.h"
#include "engine/Backend.h"

struct Mix_Chunk;
struct SDL_Thread;

namespace backend {

class MixerSession;

class SdlAudioDevice final : public engine::AudioDevice {
 public:
  // How long an output may take to open before the app is told there is none (yet).
  static constexpr double WAIT_FOR_OUTPUT_SECS = 0.4;

  // Starts opening the default output with `voices` channels.
  explicit SdlAudioDevice(int voices);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Checks that the bytes are an OGG or WAV file and hands them to the decoding worker; loading a
  // scene never waits for the output to open or for a decode.
  std::shared_ptr<engine::AudioData> Decode(std::span<const std::uint8_t> bytes) override;
  // On the output once it is open, else silently on the clock; 0 when every channel is busy.
  engine::VoiceId Play(const std::shared_ptr<engine::AudioData>& data, float volume, float pitch, bool loop) override;
  void Stop(engine::VoiceId voice) override;
  bool IsPlaying(engine::VoiceId voice) const override;
  void SetVolume(engine::VoiceId voice, float volume) override;
  float PositionSecs(engine::VoiceId voice) const override;
  void SetPaused(bool paused) override;
  std::optional<bool> HasOutput() const override;
  void BeginClosing() override;

 private:
  class Sound;
  friend class Sound;
  using TimePoint = std::chrono::steady_clock::time_point;
  struct Voice {
    int channel = -1;
    std::shared_ptr<engine::AudioData> data;
    Mix_Chunk* pitched = nullptr;  // owned; its samples live in `pitchedSamples`
    std::unique_ptr<std::vector<std::uint8_t>> pitchedSamples;
    TimePoint started;
    float pitch = 1;
    bool loop = false;
  };
  struct Opened {
    std::unique_ptr<MixerSession> session;
    std::string note;            // for the log, written on the main thread
    bool quitSubsystem = false;  // by the main thread, when it takes the result
  };
  static int OpenOnWorker(void* device);
  static int DecodeOnWorker(void* device);
  // The output once the worker has opened it (null before, and when there is none); never waits.
  MixerSession* Session();
  void TakeOpened();  // the worker's result, joining it (it has ended or is about to)
  void StopDecoding();
  // The decoded samples of `sound` as a chunk of the open output (decoded here when the worker has
  // not begun it; waited for when it has); null when the bytes are no sound.
  Mix_Chunk* ChunkOf(const Sound& sound, float& lengthSecs);
  // Its length without the output: from what was decoded, else from the file's own account.
  float SilentLengthOf(const Sound& sound);
  void StopVoices();
  Mix_Chunk* Resampled(const Mix_Chunk& chunk, float pitch, std::vector<std::uint8_t>& samples);
  const Voice* Find(engine::VoiceId id) const;
  void Forget(engine::VoiceId id);
  double PlayedSecs(const Voice& voice) const;

  int _voicesToOpen;
  TimePoint _openingSince = std::chrono::steady_clock::now();
  Opened _opened;                   // written by the worker until `_openingDone`
  SoundFormat _format;              // of the output, written by the worker before `_openingDone`
  SDL_Thread* _opening = nullptr;   // the worker, until joined
  std::atomic<bool> _openingDone{false};  // set by the worker, last
  std::atomic<bool> _silent{false};       // no output opened
  bool _openedTaken = false;        // `_opened` moved to `_session`
  bool _closing = false;            // BeginClosing was called
  std::unique_ptr<MixerSession> _session;
  std::map<engine::VoiceId, Voice> _voices;  // on the output
  TimedVoices _timed;                        // played silently
  std::vector<engine::VoiceId> _channelOwner;
  engine::VoiceId _nextId = 1;
  bool _paused = false;
  TimePoint _pausedAt;

  // The decoding worker and the sounds waiting for it (guarded by `_decodeMutex`).
  std::mutex _decodeMutex;
  std::condition_variable _decodeChanged;
  std::deque<std::weak_ptr<Sound>> _decodeQueue;
  SDL_Thread* _decoder = nullptr;
  std::atomic<bool> _stopDecoding{false};
};

}  // namespace backend
