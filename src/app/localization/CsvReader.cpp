/*
 * Walks the text once with a single position, collecting fields into a record and records into the
 * result. A line counter runs alongside, so that records and errors can name their line. The first
 * malformed spot ends the parse, and the records read so far are dropped.
 */
#include "app/localization/CsvReader.h"

namespace app {

engine::Result<std::vector<CsvReader::Record>> CsvReader::Parse(std::string_view text) {
  auto fail = [](int line, std::string_view what) -> engine::Result<std::vector<Record>> {
    return engine::Error{"", line, std::string(what)};
  };
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  std::vector<Record> records;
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
    record.line = line;
    while (true) {
      std::string field;
      if (pos < text.size() && text[pos] == '"') {
        // Kept because line moves on inside the field: an unterminated quote is reported where it
        // opened, not at the end of the text.
        const int fieldLine = line;
        ++pos;
        while (true) {
          if (pos >= text.size()) return fail(fieldLine, "unterminated quoted field");
          const char c = text[pos++];
          if (c == '"') {
            // A doubled quote stands for one: "a""b" in the text gives a"b.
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
          return fail(line, "text after a closing quote");
      } else {
        while (pos < text.size() && text[pos] != ',' && text[pos] != '\n' && text[pos] != '\r') {
          if (text[pos] == '"') return fail(line, "quote inside an unquoted field");
          field += text[pos++];
        }
      }
      record.fields.push_back(std::move(field));
      // A comma always promises another field, so "a," gives two, "a" and an empty one, even at
      // the end of the text.
      if (pos < text.size() && text[pos] == ',') {
        ++pos;
        continue;
      }
      break;
    }
    if (pos < text.size()) {
      if (text[pos] == '\r') {
        if (pos + 1 >= text.size() || text[pos + 1] != '\n') return fail(line, "carriage return without line feed");
        ++pos;
      }
      ++pos;  // '\n'
      ++line;
    }
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace app
