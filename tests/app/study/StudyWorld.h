#pragma once
// A headless engine for the study screen's tests: a manual clock, an image codec that reads
// "WIDTHxHEIGHT" files as pictures of that size, an audio device that reads a file's text as the
// sound's length in seconds and records what it plays, and a temporary resource tree with the
// repo's product configuration and the localization tables a test writes.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "support/TestWorld.h"

namespace study_test {

class FakeAudio;
class FakeCodec;

struct StudyWorldOptions {
  int screenWidthPx = 1280;
  int screenHeightPx = 720;
};

class StudyWorld {
 public:
  explicit StudyWorld(StudyWorldOptions options = {});
  ~StudyWorld();

  // Writes a file of the resource tree.
  void WriteAsset(std::string_view relativePath, std::string_view text);
  // A picture `resourcePath` (without extension) of the given size.
  void WritePicture(std::string_view resourcePath, int width = 1024, int height = 1024);
  void WriteSound(std::string_view resourcePath, float lengthSecs);
  // The localized card names (section Cards, every language the same): "key,Name" rows.
  void WriteCardNames(const std::vector<std::pair<std::string, std::string>>& names);
  // Card names per language: rows "key,EN,RU,UK,DE,FR,ES,PL".
  void WriteLocalizedCardNames(const std::vector<std::string>& rows);
  // Pictures, names and animal sounds of every card of `set` as listed.
  void WriteCardMedia(std::string_view set, const std::vector<std::string>& keys, float nameSecs = 0.5f,
                      float animalSecs = 0.5f);

  engine::Engine& GetEngine() { return *_engine; }
  void Step(int frames = 1);
  void Advance(double secs);
  void SetScreenSize(int width, int height);
  // Names of the sounds the device started, in order.
  const std::vector<std::string>& Played() const;
  void ClearPlayed();
  // Pictures decoded so far.
  int PictureDecodes() const;

 private:
  testing_support::TempDir _assets;
  testing_support::ManualClock* _clock = nullptr;
  FakeAudio* _audio = nullptr;
  FakeCodec* _images = nullptr;
  struct FakePlatform* _platform = nullptr;
  std::unique_ptr<engine::Engine> _engine;
};

}  // namespace study_test
