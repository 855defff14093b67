#pragma once
// Shared pieces of the UI component tests: an audio device that counts the sounds started, a
// clip for it, a receiver that records the messages it gets, and a reset of the app's
// process-wide services so that each test starts clean.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/launch/ProcessState.h"
#include "app/content/MyUtils.h"
#include "app/localization/MyLang.h"
#include "app/localization/MyLocalization.h"
#include "app/settings/AppSettings.h"
#include "engine/AudioClip.h"
#include "engine/Backend.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"

namespace app_ui_tests {

class CountingAudioDevice final : public engine::AudioDevice {
 public:
  struct Data final : engine::AudioData {
    float LengthSecs() const override { return 0.2f; }
  };
  std::vector<const engine::AudioData*> played;

  std::shared_ptr<engine::AudioData> Decode(std::span<const std::uint8_t>) override { return std::make_shared<Data>(); }
  engine::VoiceId Play(const std::shared_ptr<engine::AudioData>& data, float, float, bool) override {
    played.push_back(data.get());
    return static_cast<engine::VoiceId>(played.size());
  }
  void Stop(engine::VoiceId) override {}
  bool IsPlaying(engine::VoiceId) const override { return false; }
  void SetVolume(engine::VoiceId, float) override {}
  float PositionSecs(engine::VoiceId) const override { return 0; }
  void SetPaused(bool) override {}

  int CountOf(const std::shared_ptr<engine::AudioClip>& clip) const {
    int n = 0;
    for (const auto* d : played) n += d == clip->Data().get() ? 1 : 0;
    return n;
  }
};

inline std::shared_ptr<engine::AudioClip> MakeClip(std::string name) {
  return std::make_shared<engine::AudioClip>(std::move(name), std::make_shared<CountingAudioDevice::Data>());
}

// Installs the counting device and an audio listener, so that MyUtils' sounds reach the device.
inline CountingAudioDevice& InstallCountingAudio(engine::Engine& engine) {
  auto device = std::make_unique<CountingAudioDevice>();
  CountingAudioDevice& raw = *device;
  engine.GetBackend().audio = std::move(device);
  engine.CreateObject("Listener")->AddComponent<engine::AudioListener>();
  return raw;
}

// Records the messages "OnNormal" and "OnLong" with the real time they arrived.
class MessageRecorder : public engine::Component {
 public:
  struct Received {
    std::string name;
    float realTime;
    engine::SceneObject* sender;
  };
  std::vector<Received> received;

  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& r : received) n += r.name == name ? 1 : 0;
    return n;
  }
  void OnNormal(engine::SceneObject* sender) { received.push_back({"OnNormal", engine::Time::RealtimeSinceStartup(), sender}); }
  void OnLong(engine::SceneObject* sender) { received.push_back({"OnLong", engine::Time::RealtimeSinceStartup(), sender}); }

  const engine::MessageTable* Messages() const override {
    static constexpr engine::MessageHandler handlers[] = {
        engine::Handler<&MessageRecorder::OnNormal>("OnNormal"),
        engine::Handler<&MessageRecorder::OnLong>("OnLong"),
    };
    static constexpr engine::MessageTable table{handlers};
    return &table;
  }
};


}  // namespace app_ui_tests
