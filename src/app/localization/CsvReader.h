#pragma once
// Reader of RFC 4180 comma-separated text (UTF-8, an optional byte-order mark is skipped).
// Quoted fields may hold commas, doubled quotes and real line breaks; no other escapes exist.
// Lines end in CRLF or LF; empty lines are skipped. A malformed record costs only itself: it is
// left out with its fault, and reading goes on at the next line.
#include <optional>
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
  struct Parsed {
    std::vector<Record> records;        // the well-formed ones, in order
    std::vector<engine::Error> faults;  // one per record left out: its line and what is wrong (no path)
  };

  static Parsed Parse(std::string_view text);
};

}  // namespace app
