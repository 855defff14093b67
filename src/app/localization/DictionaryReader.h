#pragma once
// Reader of key = value text lines (UTF-8), front to back. Control bytes before a line (line
// ends, blank lines) are skipped; lines beginning with "//" are comments; a line is split at its
// first '=' and used only when both parts are non-empty. Keys and values are trimmed and "\n"
// in a value becomes a line break. A later line with the same key wins. Never fails on content.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextAsset;
}

namespace app {

class DictionaryReader {
 public:
  explicit DictionaryReader(std::vector<std::uint8_t> bytes);
  explicit DictionaryReader(std::string_view bytes);
  explicit DictionaryReader(const engine::TextAsset* asset);  // no asset: nothing to read

  bool canRead() const { return _hasBuffer && mOffset < static_cast<std::int32_t>(mBuffer.size()); }
  // The next non-empty line, or nothing at the end.
  std::optional<std::string> ReadLine();
  static std::string ReadLine(const std::string& buffer, std::int32_t start, std::int32_t count);

  std::map<std::string, std::string, std::less<>> ReadDictionary();
  std::map<std::string, float, std::less<>> ReadDictionaryFloat();

  // A number in the invariant culture with every number style: white space around, a leading
  // sign, ',' as a group separator in the whole part, a decimal point, an exponent.
  static std::optional<float> ParseInvariantFloat(std::string_view text);

 private:
  // The next key-value pair, or nothing at the end.
  std::optional<std::pair<std::string, std::string>> ReadPair();

  std::string mBuffer;
  std::int32_t mOffset = 0;
  bool _hasBuffer = true;
};

}  // namespace app
