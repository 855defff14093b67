#pragma once
// A text resource: its name (the file name without extension) and its bytes.
#include <string>
#include <string_view>

namespace engine {

class TextAsset {
 public:
  TextAsset(std::string name, std::string bytes) : _name(std::move(name)), _bytes(std::move(bytes)) {}
  const std::string& Name() const { return _name; }
  std::string_view Text() const { return _bytes; }
  const std::string& Bytes() const { return _bytes; }

 private:
  std::string _name;
  std::string _bytes;
};

}  // namespace engine
