/*
 * Pairs a name with shared decoded sound data; the data may be null, and the length is then 0.
 */
#pragma once
// A decoded sound with its length.
#include <memory>
#include <string>

#include "engine/Backend.h"

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, std::shared_ptr<AudioData> data) : _name(std::move(name)), _data(std::move(data)) {}
  const std::string& Name() const { return _name; }
  float Length() const { return _data ? _data->LengthSecs() : 0.0f; }
  // Whoever copies this pointer keeps the sound data alive beyond the clip.
  const std::shared_ptr<AudioData>& Data() const { return _data; }

 private:
  std::string _name;
  std::shared_ptr<AudioData> _data;
};

}  // namespace engine
