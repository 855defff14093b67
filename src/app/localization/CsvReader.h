#pragma once
// Reader of RFC 4180 comma-separated text (UTF-8, an optional byte-order mark is skipped).
// Quoted fields may hold commas, doubled quotes and real line breaks; no other escapes exist.
// Lines end in CRLF or LF; empty lines are skipped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class CsvReader {
 public:
  struct Record {
    std::vector<std::string> fields;
    int line = 0;  // 1-based line on which the record starts
  };

  // All records, or nothing with `error` set to "line N: ..." when the text is malformed.
  static std::optional<std::vector<Record>> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace app
