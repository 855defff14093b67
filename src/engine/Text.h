#pragma once
// Text helpers shared by every layer: composite formatting with numbered placeholders
// ("{0} by {1}", doubled braces for literal braces), trimming, case conversion of UTF-8
// (Latin with Polish letters, Cyrillic) and the shortest round-trip text of numbers.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Replaces {0}, {1}, ... by the arguments; "{{" and "}}" give literal braces. A placeholder
// without an argument is kept as written. Format specifiers after ':' are not interpreted here.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);

// Removes ASCII white space (space, tab, CR, LF, VT, FF) at both ends.
std::string_view Trim(std::string_view text);
std::string TrimCopy(std::string_view text);

std::vector<std::string> Split(std::string_view text, char separator);

// The length (1 to 4) of the well-formed UTF-8 sequence that starts at text[i], or 0 when the
// bytes there are none (a stray or cut-short byte, an overlong form, a surrogate, past U+10FFFF).
size_t Utf8SequenceLength(std::string_view text, size_t i);
// U+FFFD, which stands in for what is not valid UTF-8.
inline constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";
// Appends the sequence at text[i] to `out`, or U+FFFD for a byte that starts none; returns the
// number of bytes used.
size_t AppendUtf8Sequence(std::string_view text, size_t i, std::string& out);
// `text` with each byte that is not part of a well-formed sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

std::string ToUpper(std::string_view utf8);
std::string ToLower(std::string_view utf8);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);  // ASCII letters only

// Shortest text that reads back to the same float ("0.5", "1E-05" style is not used: plain
// decimal or exponent as the standard library's shortest form gives).
std::string FloatToString(float value);
std::string BoolToString(bool value);  // "True" / "False"

}  // namespace engine
