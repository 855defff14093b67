/*
 * Supplies in-memory audio, image and render devices that tests can inspect, and wraps a whole
 * Engine around them. FakeWorld builds the devices its Options ask for, keeps plain pointers to
 * the audio device and the renderer, and hands ownership to the Backend, which it moves into the
 * Engine. Tests then create objects, call Step to run frames and read what reached the devices.
 */
#pragma once
// Stand-ins for the backend's devices in engine tests, and a world that uses them.
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Backend.h"
#include "engine/Engine.h"
#include "support/RecordingRenderer.h"
#include "support/TestWorld.h"

namespace fakes {

// Sound bytes are text: "sound <length in seconds>"; anything else is no sound.
class FakeAudioData final : public engine::AudioData {
 public:
  explicit FakeAudioData(float lengthSecs) : _length(lengthSecs) {}
  float LengthSecs() const override { return _length; }

 private:
  float _length;
};

class FakeAudioDevice final : public engine::AudioDevice {
 public:
  struct Voice {
    std::shared_ptr<engine::AudioData> data;
    float volume, pitch;
    bool loop;
    bool playing = true;
    float positionSecs = 0;
  };
  // Nothing is erased on Stop, so a test can still examine sounds that have ended. An id that Play
  // never gave out makes at() throw std::out_of_range.
  std::map<engine::VoiceId, Voice> voices;
  bool paused = false;
  std::optional<bool> hasOutput = true;

  std::shared_ptr<engine::AudioData> Decode(std::span<const std::uint8_t> bytes) override {
    const std::string text(bytes.begin(), bytes.end());
    // The prefix must stand at the very start: "sound 1.5" passes, and the text from index 6 on
    // gives 1.5 seconds.
    if (text.rfind("sound ", 0) != 0) return nullptr;
    return std::make_shared<FakeAudioData>(std::stof(text.substr(6)));
  }
  engine::VoiceId Play(const std::shared_ptr<engine::AudioData>& data, float volume, float pitch, bool loop) override {
    const engine::VoiceId id = _next++;
    // Only the first four members are given, so playing starts true and positionSecs 0; the order
    // of Voice's members matters here.
    voices[id] = {data, volume, pitch, loop};
    return id;
  }
  void Stop(engine::VoiceId voice) override { voices.at(voice).playing = false; }
  bool IsPlaying(engine::VoiceId voice) const override { return voices.at(voice).playing; }
  void SetVolume(engine::VoiceId voice, float volume) override { voices.at(voice).volume = volume; }
  float PositionSecs(engine::VoiceId voice) const override { return voices.at(voice).positionSecs; }
  std::optional<bool> HasOutput() const override { return hasOutput; }
  void SetPaused(bool p) override { paused = p; }

  int PlayingCount() const {
    int n = 0;
    for (const auto& [id, v] : voices) n += v.playing ? 1 : 0;
    return n;
  }
  // Ids only grow, so the highest key is the latest voice. Call it only after a Play, as the map
  // must not be empty.
  const Voice& Last() const { return voices.rbegin()->second; }

 private:
  engine::VoiceId _next = 1;
};

// Picture bytes are text: "image <width> <height>"; anything else is not a picture.
class FakeImageCodec final : public engine::ImageCodec {
 public:
  bool Decode(std::span<const std::uint8_t> bytes, engine::Image& out) override {
    const std::string text(bytes.begin(), bytes.end());
    int w = 0, h = 0;
    // Both numbers must be read and be above zero; otherwise `out` stays untouched.
    if (std::sscanf(text.c_str(), "image %d %d", &w, &h) != 2 || w <= 0 || h <= 0) return false;
    out.Resize(w, h);
    return true;
  }
  bool SavePng(const engine::Image&, const std::string&) override { return false; }
};

using testing_support::RecordingRenderer;

// A headless engine with the fakes above (each optional) and a manual clock.
class FakeWorld {
 public:
  // Tests name these members in designated initialisers, which C++ accepts only in declaration
  // order, so moving one can break their build.
  struct Options {
    bool audio = false;
    bool renderer = false;
    bool images = false;
    double frameSecs = 1.0 / 60.0;
    std::filesystem::path assetsDir{};
    std::filesystem::path dataDir{};
  };
  explicit FakeWorld(Options options) {
    engine::Backend backend;
    auto clock = std::make_unique<testing_support::ManualClock>(options.frameSecs);
    // The raw pointer is taken before the move empties the unique_ptr; the audio device and the
    // renderer below are handled the same way.
    _clock = clock.get();
    backend.clock = std::move(clock);
    if (options.audio) {
      auto device = std::make_unique<FakeAudioDevice>();
      audio = device.get();
      backend.audio = std::move(device);
    }
    if (options.renderer) {
      auto r = std::make_unique<RecordingRenderer>(engine::Vector2{800, 600});
      renderer = r.get();
      backend.renderer = std::move(r);
    }
    if (options.images) backend.images = std::make_unique<FakeImageCodec>();
    engine::EngineConfig config;
    config.assetsDir = options.assetsDir;
    config.dataDir = options.dataDir;
    _engine = std::make_unique<engine::Engine>(std::move(backend), std::move(config));
  }
  engine::Engine& GetEngine() { return *_engine; }
  engine::SceneObject* Create(std::string name, engine::SceneObject* parent = nullptr) {
    return _engine->CreateObject(std::move(name), parent);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) _engine->Frame();
  }
  double FrameSecs() const { return _clock->_step; }

  // Null unless the matching option was set, so a test must ask for the device before using it.
  FakeAudioDevice* audio = nullptr;
  RecordingRenderer* renderer = nullptr;

 private:
  testing_support::ManualClock* _clock;
  std::unique_ptr<engine::Engine> _engine;
};

}  // namespace fakes
