/*
 * Formats, trims, splits and compares text, checks UTF-8 and changes its case. Two readers of
 * UTF-8 serve different ends: Utf8SequenceLength applies the strict rules, and the replacing
 * functions build on it, while MapCase uses the simpler Decode and copies the bytes that one does
 * not decode. Nothing here keeps state between calls. Trim returns a view into its argument, so
 * the caller's text must outlive the result.
 */
#include "engine/Text.h"

#include <charconv>
#include <cstdint>

#include "engine/Portability.h"

namespace engine {

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Doubled braces are tested before placeholders, so "{{0}}" gives the literal text "{0}" and
    // not the first argument.
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') { out += '{'; ++i; continue; }
    if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') { out += '}'; ++i; continue; }
    if (c == '{') {
      const size_t close = pattern.find('}', i);
      if (close != std::string_view::npos) {
        std::string_view inner = pattern.substr(i + 1, close - i - 1);
        // Drops a format specifier: "0:F2" becomes "0". Without a colon find gives npos and the
        // whole text stays.
        inner = inner.substr(0, inner.find(':'));
        size_t index = 0;
        auto [ptr, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
        // The number must fill the whole placeholder and have an argument. Otherwise only the
        // brace is copied below and scanning goes on behind it, so "{5}" with two arguments comes
        // out unchanged.
        if (ec == std::errc() && ptr == inner.data() + inner.size() && !inner.empty() && index < args.size()) {
          out += *(args.begin() + index);
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view ws = " \t\r\n\v\f";
  const size_t b = text.find_first_not_of(ws);
  // Text of white space only has no first character to keep, and the length computed below would
  // be meaningless.
  if (b == std::string_view::npos) return {};
  const size_t e = text.find_last_not_of(ws);
  return text.substr(b, e - b + 1);
}

std::string TrimCopy(std::string_view text) { return std::string(Trim(text)); }

// Gives one part more than there are separators and keeps empty ones: "a,,b" gives "a", "" and
// "b", and empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t pos = text.find(separator, start);
    if (pos == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, pos - start));
    start = pos + 1;
  }
}

size_t Utf8SequenceLength(std::string_view text, size_t i) {
  // Reads past the end give 0, which fails the tests for following bytes, so a sequence cut short
  // by the end of the text is rejected without further bounds checks.
  const auto byte = [&](size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
  const unsigned b0 = byte(i);
  // Must precede the ASCII test, which would take the 0 read past the end for a character.
  if (i >= text.size()) return 0;
  if (b0 < 0x80) return 1;
  // The allowed range of the second byte follows from the first (RFC 3629).
  size_t length = 0;
  unsigned low = 0x80, high = 0xBF;
  // 0xC0 and 0xC1 could only begin overlong forms, so they count as no lead byte.
  if (b0 >= 0xC2 && b0 <= 0xDF) length = 2;
  else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;   // overlong
    if (b0 == 0xED) high = 0x9F;  // surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;   // overlong
    if (b0 == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  return length;
}

size_t AppendUtf8Sequence(std::string_view text, size_t i, std::string& out) {
  const size_t length = Utf8SequenceLength(text, i);
  if (length == 0) {
    out += REPLACEMENT_CHARACTER;
    // Using up just one byte keeps the caller's loop moving and lets reading restart at the next
    // byte. For E2 82 followed by "A" the result is two replacement characters and then "A".
    return 1;
  }
  out.append(text, i, length);
  return length;
}

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) i += AppendUtf8Sequence(text, i, out);
  return out;
}

namespace {

// Decodes one UTF-8 sequence at text[i]; invalid bytes come back as themselves (length 1).
char32_t Decode(std::string_view text, size_t i, int& length) {
  // The caller must pass an index inside the text. As an example, C5 82 gives (5 << 6) | 2 =
  // 0x142.
  const auto b0 = static_cast<unsigned char>(text[i]);
  auto cont = [&](size_t k) { return k < text.size() && (static_cast<unsigned char>(text[k]) & 0xC0) == 0x80; };
  if (b0 < 0x80) { length = 1; return b0; }
  if ((b0 & 0xE0) == 0xC0 && cont(i + 1)) {
    length = 2;
    return ((b0 & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
  }
  if ((b0 & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
    length = 3;
    return ((b0 & 0x0F) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
           (static_cast<unsigned char>(text[i + 2]) & 0x3F);
  }
  length = 1;
  // No decoded value exceeds 0xFFFF, so the marker cannot be mistaken for one. Four-byte sequences
  // also end here and pass through MapCase byte by byte, unchanged.
  return 0xFFFFFFFF;  // marker: copy the byte unchanged
}

// Three bytes are the longest form needed, as Decode yields nothing above 0xFFFF.
void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Pairs where the upper-case letter has the even (or odd) code point.
bool InPairRange(char32_t cp, char32_t first, char32_t last) { return cp >= first && cp <= last; }

char32_t Upper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // 0xF7 is the division sign, which lies among the letters but has no case.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  // The capital of 0xFF lies outside its block, so the fixed distance does not apply.
  if (c == 0xFF) return 0x178;
  // Neighbours form pairs here with the small letter odd: 0x105 becomes 0x104. In the ranges of
  // the next test the small letter is even: 0x142 becomes 0x141.
  if ((InPairRange(c, 0x100, 0x137) || InPairRange(c, 0x14A, 0x177)) && (c & 1)) return c - 1;
  if ((InPairRange(c, 0x139, 0x148) || InPairRange(c, 0x179, 0x17E)) && !(c & 1)) return c - 1;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  if ((InPairRange(c, 0x460, 0x481) || InPairRange(c, 0x48A, 0x4BF)) && (c & 1)) return c - 1;
  return c;
}

// Mirrors Upper range by range, so a change to one needs the same change in the other. 0xD7, the
// multiplication sign, is left out as 0xF7 is there.
char32_t Lower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c == 0x178) return 0xFF;
  if ((InPairRange(c, 0x100, 0x137) || InPairRange(c, 0x14A, 0x177)) && !(c & 1)) return c + 1;
  if ((InPairRange(c, 0x139, 0x148) || InPairRange(c, 0x179, 0x17E)) && (c & 1)) return c + 1;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if ((InPairRange(c, 0x460, 0x481) || InPairRange(c, 0x48A, 0x4BF)) && !(c & 1)) return c + 1;
  return c;
}

template <typename Map>
std::string MapCase(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    int length = 1;
    const char32_t cp = Decode(text, i, length);
    if (cp == 0xFFFFFFFF) out += text[i];
    else Encode(map(cp), out);
    // Decode sets the length to 1 for bytes it does not decode, so the loop always advances.
    i += length;
  }
  return out;
}

}  // namespace

std::string ToUpper(std::string_view utf8) { return MapCase(utf8, Upper); }
std::string ToLower(std::string_view utf8) { return MapCase(utf8, Lower); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Folding ASCII letters never changes the byte count, so different sizes settle the answer.
  // Bytes of other letters must match exactly.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x -= 32;
    if (y >= 'a' && y <= 'z') y -= 32;
    if (x != y) return false;
  }
  return true;
}

std::string FloatToString(float value) {
  char buffer[32];
  auto [ptr, ec] = FormatNumber(buffer, buffer + sizeof buffer, value);
  // The text is built from the range up to ptr, so the buffer needs no terminating zero.
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("NaN");
}

std::string BoolToString(bool value) { return value ? "True" : "False"; }

}  // namespace engine
