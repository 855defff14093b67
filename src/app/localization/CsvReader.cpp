#include "app/localization/CsvReader.h"

namespace app {
namespace {

// Reads one record from `pos`, which is moved past it; `line` follows the line ends read. A
// fault leaves `pos` where reading goes on: after the line on which the fault was found, or,
// for a quote that is never closed, after the line on which the record began (what followed
// the quote is read as records of its own).
std::optional<engine::Error> ReadRecord(std::string_view text, size_t& pos, int& line, CsvReader::Record& record) {
  const size_t start = pos;
  const int startLine = line;
  const auto fault = [&](int at, std::string_view what) {
    if (what == "unterminated quoted field") {
      pos = start;
      line = startLine;
    }
    while (pos < text.size() && text[pos] != '\n') ++pos;
    if (pos < text.size()) {
      ++pos;
      ++line;
    }
    return engine::Error{"", at, std::string(what)};
  };
  record.line = line;
  while (true) {
    std::string field;
    if (pos < text.size() && text[pos] == '"') {
      const int fieldLine = line;
      ++pos;
      while (true) {
        if (pos >= text.size()) return fault(fieldLine, "unterminated quoted field");
        const char c = text[pos++];
        if (c == '"') {
          if (pos < text.size() && text[pos] == '"') {
            field += '"';
            ++pos;
            continue;
          }
          break;
        }
        if (c == '\n') ++line;
        field += c;
      }
      if (pos < text.size() && text[pos] != ',' && text[pos] != '\n' && text[pos] != '\r')
        return fault(line, "text after a closing quote");
    } else {
      while (pos < text.size() && text[pos] != ',' && text[pos] != '\n' && text[pos] != '\r') {
        if (text[pos] == '"') return fault(line, "quote inside an unquoted field");
        field += text[pos++];
      }
    }
    record.fields.push_back(std::move(field));
    if (pos < text.size() && text[pos] == ',') {
      ++pos;
      continue;
    }
    break;
  }
  if (pos < text.size()) {
    if (text[pos] == '\r' && (pos + 1 >= text.size() || text[pos + 1] != '\n'))
      return fault(line, "carriage return without line feed");
    pos += text[pos] == '\r' ? 2 : 1;
    ++line;
  }
  return std::nullopt;
}

}  // namespace

CsvReader::Parsed CsvReader::Parse(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Parsed parsed;
  size_t pos = 0;
  int line = 1;
  while (pos < text.size()) {
    // An empty line (or the last line end) holds no record.
    if (text[pos] == '\n' || (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')) {
      pos += text[pos] == '\r' ? 2 : 1;
      ++line;
      continue;
    }
    Record record;
    if (auto fault = ReadRecord(text, pos, line, record)) parsed.faults.push_back(std::move(*fault));
    else parsed.records.push_back(std::move(record));
  }
  return parsed;
}

}  // namespace app
