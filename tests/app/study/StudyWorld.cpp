/*
 * Builds an engine on a fake clock, codec, audio device and platform, over a temporary folder of
 * resource files. The Write methods for pictures and sounds store a size, or a length and a path,
 * as text; the fakes parse that text when the engine loads the files, which is how a sound's path
 * later turns up in Played. Sounds end by the manual clock, so their timing follows the frames a
 * test steps. The backend owns the fakes, and StudyWorld keeps plain pointers to them.
 */
#include "app/launch/ProcessState.h"
#include "StudyWorld.h"

#include <cmath>
#include <fstream>
#include <map>

#include "app/ads/AdMan.h"
#include "app/settings/CoreWorld.h"
#include "app/study/StudyCard.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "toolkit/UiCamera.h"

namespace study_test {

namespace {

// A sound file holds its length and its name: "0.5 AnimalsHome/Sounds/dog".
class FakeSound final : public engine::AudioData {
 public:
  FakeSound(float secs, std::string soundName) : name(std::move(soundName)), _secs(secs) {}
  float LengthSecs() const override { return _secs; }
  const std::string name;

 private:
  float _secs;
};

}  // namespace

// Kept out of the unnamed namespace, as is FakeAudio, because the header declares both names.
class FakeCodec final : public engine::ImageCodec {
 public:
  bool Decode(std::span<const std::uint8_t> bytes, engine::Image& out) override {
    const std::string text(bytes.begin(), bytes.end());
    // Counted before the text is parsed, so a failed decode counts too.
    ++decodes;
    int w = 0, h = 0;
    if (std::sscanf(text.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) return false;
    out.Resize(w, h);
    return true;
  }
  bool SavePng(const engine::Image&, const std::string&) override { return false; }
  int decodes = 0;
};

class FakeAudio final : public engine::AudioDevice {
 public:
  explicit FakeAudio(testing_support::ManualClock& clock) : _clock(clock) {}
  std::shared_ptr<engine::AudioData> Decode(std::span<const std::uint8_t> bytes) override {
    const std::string text(bytes.begin(), bytes.end());
    char* end = nullptr;
    // "0.5 Farm/Sounds/dog" gives 0.5 s and the trimmed rest as the name; text that doesn't start
    // with a number gives no sound.
    const float secs = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) return nullptr;
    return std::make_shared<FakeSound>(secs, std::string(engine::Trim(end)));
  }
  // Notes the clock time at which the sound will be over and ignores the remaining arguments, so a
  // voice lasts exactly its sound's length. The cast below holds because Decode makes nothing but
  // FakeSound objects.
  engine::VoiceId Play(const std::shared_ptr<engine::AudioData>& data, float, float, bool) override {
    const engine::VoiceId id = ++_next;
    _ends[id] = _clock._now + data->LengthSecs();
    played.push_back(static_cast<const FakeSound&>(*data).name);
    return id;
  }
  void Stop(engine::VoiceId voice) override { _ends.erase(voice); }
  // A voice falls silent by itself when the clock reaches its end: 0.5 s started at 2.0 is over at
  // 2.5. A stopped or unknown voice has no entry and counts as silent.
  bool IsPlaying(engine::VoiceId voice) const override {
    auto it = _ends.find(voice);
    return it != _ends.end() && _clock._now < it->second;
  }
  void SetVolume(engine::VoiceId, float) override {}
  float PositionSecs(engine::VoiceId) const override { return 0; }
  void SetPaused(bool) override {}

  std::vector<std::string> played;

 private:
  testing_support::ManualClock& _clock;
  std::map<engine::VoiceId, double> _ends;
  engine::VoiceId _next = 0;
};

struct FakePlatform final : engine::Platform {
  engine::Vector2 size;
  void PollEvents(engine::Input&) override {}
  engine::Vector2 ScreenSizePx() const override { return size; }
  float Dpi() const override { return 160; }
  void SetSleepTimeout(int) override {}
  bool OpenUrl(std::string_view) override { return false; }
  std::string OperatingSystem() const override { return "Test"; }
  bool QuitRequested() const override { return false; }
};

// Process state is reset before anything else, and the files are written before the engine is made
// over their folder. Each fake's address is taken before its unique_ptr moves into the backend;
// the move leaves the object where it is.
StudyWorld::StudyWorld(StudyWorldOptions options) {
  app::ResetProcessState();
  WriteAsset("products.json", core_test::ReadFile(core_test::RepoRoot() / "assets/products.json"));
  WriteAsset("MyLocalizationData_Tavimo/sheets.csv", "Name,SheetId\nUI,0\nCards,1\n");
  WriteAsset("MyLocalizationData_Tavimo/UI.csv",
             core_test::ReadFile(core_test::RepoRoot() / "assets/localization/Tavimo/UI.csv"));
  // Writes just the header line, so the Cards sheet exists even for a test that gives no names.
  WriteCardNames({});

  engine::Backend backend;
  auto clock = std::make_unique<testing_support::ManualClock>(1.0 / 60.0);
  _clock = clock.get();
  backend.clock = std::move(clock);
  auto images = std::make_unique<FakeCodec>();
  _images = images.get();
  backend.images = std::move(images);
  auto audio = std::make_unique<FakeAudio>(*_clock);
  _audio = audio.get();
  backend.audio = std::move(audio);
  auto platform = std::make_unique<FakePlatform>();
  platform->size = {static_cast<float>(options.screenWidthPx), static_cast<float>(options.screenHeightPx)};
  _platform = platform.get();
  backend.platform = std::move(platform);
  engine::EngineConfig config;
  config.assetsDir = _assets.Path();
  _engine = std::make_unique<engine::Engine>(std::move(backend), std::move(config));
}

// The engine is destroyed explicitly so that the process state is reset after it has gone, not
// while it still exists.
StudyWorld::~StudyWorld() {
  _engine.reset();
  app::ResetProcessState();
}

void StudyWorld::WriteAsset(std::string_view relativePath, std::string_view text) {
  const auto path = _assets.Path() / relativePath;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

int StudyWorld::PictureDecodes() const { return _images->decodes; }

void StudyWorld::WritePicture(std::string_view resourcePath, int width, int height) {
  WriteAsset(std::string(resourcePath) + ".png", std::to_string(width) + "x" + std::to_string(height));
}

void StudyWorld::WriteSound(std::string_view resourcePath, float lengthSecs) {
  WriteAsset(std::string(resourcePath) + ".ogg", std::to_string(lengthSecs) + " " + std::string(resourcePath));
}

// Repeats the name in all seven language columns and replaces any earlier table. Fields aren't
// quoted, so names must not contain a comma.
void StudyWorld::WriteCardNames(const std::vector<std::pair<std::string, std::string>>& names) {
  std::string csv = "Token,EN,RU,UK,DE,FR,ES,PL\n";
  for (const auto& [key, name] : names) {
    csv += key;
    for (int i = 0; i < 7; ++i) csv += "," + name;
    csv += "\n";
  }
  WriteAsset("MyLocalizationData_Tavimo/Cards.csv", csv);
}

void StudyWorld::WriteLocalizedCardNames(const std::vector<std::string>& rows) {
  std::string csv = "Token,EN,RU,UK,DE,FR,ES,PL\n";
  for (const auto& row : rows) csv += row + "\n";
  WriteAsset("MyLocalizationData_Tavimo/Cards.csv", csv);
}

// Spoken names are written for EN alone; pictures and animal sounds have no language folder.
void StudyWorld::WriteCardMedia(std::string_view set, const std::vector<std::string>& keys, float nameSecs,
                                float animalSecs) {
  const std::string s(set);
  for (const auto& key : keys) {
    WritePicture(s + "/Images/" + key);
    WriteSound(s + "/EN/Names/" + key, nameSecs);
    WriteSound(s + "/Sounds/" + key, animalSecs);
  }
}

void StudyWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) _engine->Frame();
}

// Rounds up to whole frames: 0.51 s at 1/60 s is 30.6, so 31 frames. The 1e-9 keeps a tiny error
// in the division from adding a frame when secs is an exact multiple of the step.
void StudyWorld::Advance(double secs) {
  Step(static_cast<int>(std::ceil(secs / _clock->_step - 1e-9)));
}

void StudyWorld::SetScreenSize(int width, int height) {
  _platform->size = {static_cast<float>(width), static_cast<float>(height)};
}

const std::vector<std::string>& StudyWorld::Played() const { return _audio->played; }
void StudyWorld::ClearPlayed() { _audio->played.clear(); }

}  // namespace study_test
