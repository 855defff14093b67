#pragma once
// Reader of RFC 4180 comma-separated text (UTF-8, an optional byte-order mark is skipped).
// Quoted fields may hold commas, doubled quotes and real line breaks; no other escapes exist.
// Lines end in CRLF or LF; empty lines are skipped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"

namespace app {

class CsvReader {
 public:
  struct Record {
    std::vector<std::string> fields;
    int line = 0;  // 1-based line on which the record starts
  };

  // All records, or the first malformed line as an error without a path ("line N: ...").
  static engine::Result<std::vector<Record>> Parse(std::string_view text);
};

}  // namespace app
