/*
 * Turns a buffer of text into maps of strings or floats by moving one offset forward over the
 * reader's own copy of the bytes. ReadLine cuts out the next line, ReadPair drops lines until one
 * splits into a key and a value, and both dictionary methods drain ReadPair into a map. The offset
 * never moves back, so a second ReadDictionary on the same reader returns an empty map.
 */
#include "app/localization/DictionaryReader.h"

#include <cctype>
#include <charconv>

#include "engine/Portability.h"
#include "engine/Text.h"
#include "engine/TextAsset.h"

namespace app {

DictionaryReader::DictionaryReader(std::vector<std::uint8_t> bytes) : mBuffer(bytes.begin(), bytes.end()) {}

DictionaryReader::DictionaryReader(std::string_view bytes) : mBuffer(bytes) {}

DictionaryReader::DictionaryReader(const engine::TextAsset* asset) : _hasBuffer(asset != nullptr) {
  if (asset) mBuffer = asset->Bytes();
}

// Bytes below 32 are skipped before the line only, so the "\n" of a CRLF and leading tabs go,
// while leading spaces and tabs inside the line stay.
std::optional<std::string> DictionaryReader::ReadLine() {
  const auto size = static_cast<std::int32_t>(mBuffer.size());
  while (mOffset < size && static_cast<unsigned char>(mBuffer[mOffset]) < 32) ++mOffset;
  if (mOffset >= size) {
    mOffset = size;
    return std::nullopt;
  }
  std::int32_t end = mOffset;
  while (end < size && mBuffer[end] != '\n' && mBuffer[end] != '\r') ++end;
  std::string line = ReadLine(mBuffer, mOffset, end - mOffset);
  // Steps over the line end. After a last line without one the offset is size + 1, which canRead
  // and the next call both take as the end.
  mOffset = end + 1;
  return line;
}

std::string DictionaryReader::ReadLine(const std::string& buffer, std::int32_t start, std::int32_t count) {
  return buffer.substr(static_cast<size_t>(start), static_cast<size_t>(count));
}

std::optional<std::pair<std::string, std::string>> DictionaryReader::ReadPair() {
  while (canRead()) {
    const auto line = ReadLine();
    // canRead is still true when only line ends remain; ReadLine then finds nothing.
    if (!line) break;
    if (line->starts_with("//")) continue;
    const size_t eq = line->find('=');
    // Tests the parts before trimming: "a=" is dropped, but "a= " gives the key "a" with an empty
    // value. "a=b=c" gives "a" and "b=c".
    if (eq == std::string::npos || eq == 0 || eq + 1 == line->size()) continue;  // not two parts
    const std::string_view rawValue = engine::Trim(std::string_view(*line).substr(eq + 1));
    std::string value;
    for (size_t i = 0; i < rawValue.size(); ++i) {
      if (rawValue[i] == '\\' && i + 1 < rawValue.size() && rawValue[i + 1] == 'n') {
        value += '\n';
        ++i;
      } else {
        value += rawValue[i];
      }
    }
    return std::pair{engine::TrimCopy(std::string_view(*line).substr(0, eq)), std::move(value)};
  }
  return std::nullopt;
}

std::map<std::string, std::string, std::less<>> DictionaryReader::ReadDictionary() {
  std::map<std::string, std::string, std::less<>> dict;
  while (auto pair = ReadPair()) dict[std::move(pair->first)] = std::move(pair->second);
  return dict;
}

std::map<std::string, float, std::less<>> DictionaryReader::ReadDictionaryFloat() {
  std::map<std::string, float, std::less<>> dict;
  // A value that is no number is passed over, so an earlier number under the same key stays.
  while (auto pair = ReadPair())
    if (auto number = ParseInvariantFloat(pair->second)) dict[std::move(pair->first)] = *number;
  return dict;
}

// Checks the form by hand and collects in `clean` only what ParseNumber is to see: "+1,234.5e2"
// becomes "1234.5e2", which is 123450. Text left over at the end means no number.
std::optional<float> DictionaryReader::ParseInvariantFloat(std::string_view text) {
  text = engine::Trim(text);
  std::string clean;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') clean += '-';
    ++i;
  }
  auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  bool digits = false;
  // A comma counts only after a digit and group sizes are not checked: "1,2,3" reads as 123, ",5"
  // is refused.
  for (; i < text.size() && (isDigit(text[i]) || (text[i] == ',' && digits)); ++i) {
    if (text[i] == ',') continue;  // a group separator
    clean += text[i];
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    clean += text[i++];
    for (; i < text.size() && isDigit(text[i]); ++i) {
      clean += text[i];
      digits = true;
    }
  }
  // Refuses "", "-" and "."; ".5" and "5." have a digit and go on.
  if (!digits) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    clean += text[i++];
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) clean += text[i++];
    const size_t expStart = i;
    for (; i < text.size() && isDigit(text[i]); ++i) clean += text[i];
    if (i == expStart) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  float value = 0;
  const auto [end, ec] = engine::ParseNumber(clean.data(), clean.data() + clean.size(), value);
  if (ec != std::errc() || end != clean.data() + clean.size()) return std::nullopt;
  return value;
}

}  // namespace app
