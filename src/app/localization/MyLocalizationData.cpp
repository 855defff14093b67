/*
 * Turns an asset folder of CSV files into sheets, language lists and values, stopping at the first
 * error. LoadFolder() reads sheets.csv, then for each of its rows opens the table of that name and
 * splits its rows by language column. ReadCsv() serves both kinds of file and reports a missing,
 * malformed or empty one. Duplicates are not checked here; MyLocalization finds them with the line
 * numbers kept in each sheet and value.
 */
#include "app/localization/MyLocalizationData.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/localization/CsvReader.h"
#include "engine/Text.h"

namespace app {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  // Binary mode hands the parser the file's bytes without line-end translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Reads and parses one CSV file of the asset; `where` is its name in error texts.
engine::Result<std::vector<CsvReader::Record>> ReadCsv(const std::filesystem::path& path, const std::string& where) {
  const auto text = ReadFile(path);
  if (!text) return engine::Error{where, 0, "missing"};
  auto records = CsvReader::Parse(*text);
  // The reader's own "line N: ..." stays in the message: the text reads "<file>: line N: ...".
  if (!records) return engine::Error{where, 0, records.error().ToString()};
  // Callers take record 0 as the header without checking, which this makes valid.
  if (records->empty()) return engine::Error{where, 0, "no header"};
  return records;
}

}  // namespace

engine::Result<MyLocalizationData> MyLocalizationData::LoadFolder(const std::filesystem::path& folder,
                                                                  std::string_view assetName) {
  using engine::Error;
  const std::string asset(assetName);
  const std::string sheetsName = asset + "/sheets.csv";
  const auto sheets = ReadCsv(folder / "sheets.csv", sheetsName);
  if (!sheets) return sheets.error();
  const auto& sheetsHeader = (*sheets)[0].fields;
  if (sheetsHeader.size() < 2 || sheetsHeader[0] != "Name" || sheetsHeader[1] != "SheetId")
    return Error{sheetsName, 1, "the header must be Name,SheetId"};

  MyLocalizationData data;
  for (size_t r = 1; r < sheets->size(); ++r) {
    const CsvReader::Record& row = (*sheets)[r];
    auto fail = [&](std::string what) { return Error{sheetsName, row.line, std::move(what)}; };
    // Rows must match the header's own width, so extra columns after SheetId are accepted if every
    // row has them.
    if (row.fields.size() != sheetsHeader.size()) return fail("expected " + std::to_string(sheetsHeader.size()) + " fields");
    GoogleSheet sheet;
    sheet.Name = engine::TrimCopy(row.fields[0]);
    const std::string_view id = engine::Trim(row.fields[1]);
    // The number must use up the whole field: "12a" stops at the "a" and is refused. An empty id
    // is allowed and leaves SheetId 0.
    if (!id.empty() && std::from_chars(id.data(), id.data() + id.size(), sheet.SheetId).ptr != id.data() + id.size())
      return fail("SheetId is no whole number");
    // A sheet's name becomes a file name: keep it to one plain file of the folder.
    if (sheet.Name.empty() || sheet.Name.find_first_of("/\\") != std::string::npos || sheet.Name[0] == '.')
      return fail("invalid sheet name");
    sheet.sourceFile = asset + "/" + sheet.Name + ".csv";
    sheet.sourceLine = row.line;

    const auto table = ReadCsv(folder / (sheet.Name + ".csv"), sheet.sourceFile);
    if (!table) return table.error();
    const auto& header = (*table)[0].fields;
    if (header.empty() || header[0] != "Token") return Error{sheet.sourceFile, 1, "the first column must be Token"};
    // Column 0 is the token, so column c belongs to list c - 1: with Token,EN,RU the RU column is
    // c = 2 and list 1.
    for (size_t c = 1; c < header.size(); ++c) sheet.LanguageList.push_back({engine::TrimCopy(header[c]), {}});
    for (size_t t = 1; t < table->size(); ++t) {
      const CsvReader::Record& entry = (*table)[t];
      // Checked before the columns are read, since the loop below indexes the row by the header's
      // width.
      if (entry.fields.size() != header.size())
        return Error{sheet.sourceFile, entry.line,
                     "expected " + std::to_string(header.size()) + " fields, found " + std::to_string(entry.fields.size())};
      for (size_t c = 1; c < header.size(); ++c)
        sheet.LanguageList[c - 1].LocalizedValues.push_back({entry.fields[0], entry.fields[c], entry.line});
    }
    // sheet is moved from here and must not be used afterwards; each row starts with a fresh one.
    data.GoogleSheets.push_back(std::move(sheet));
  }
  return data;
}

}  // namespace app
