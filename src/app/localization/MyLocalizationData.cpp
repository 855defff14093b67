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

// The records of one CSV file of the asset, its header first; `where` is its name in error
// texts. Malformed records are left out, each with a fault in `skipped`; an error when the
// file is missing or has no header.
engine::Result<std::vector<CsvReader::Record>> ReadCsv(const std::filesystem::path& path, const std::string& where,
                                                       std::vector<engine::Error>& skipped) {
  const auto text = ReadFile(path);
  if (!text) return engine::Error{where, 0, "missing"};
  CsvReader::Parsed parsed = CsvReader::Parse(*text);
  // A header that is malformed itself would make the first row the header.
  const bool headerLost = !parsed.faults.empty() && !parsed.records.empty() &&
                          parsed.faults.front().line < parsed.records.front().line;
  for (engine::Error& fault : parsed.faults) {
    fault.path = where;
    skipped.push_back(std::move(fault));
  }
  if (parsed.records.empty() || headerLost) return engine::Error{where, 0, "no header"};
  return std::move(parsed.records);
}

}  // namespace

engine::Result<MyLocalizationData> MyLocalizationData::LoadFolder(const std::filesystem::path& folder,
                                                                  std::string_view assetName) {
  using engine::Error;
  const std::string asset(assetName);
  const std::string sheetsName = asset + "/sheets.csv";
  MyLocalizationData data;
  const auto sheets = ReadCsv(folder / "sheets.csv", sheetsName, data.skipped);
  if (!sheets) return sheets.error();
  const auto& sheetsHeader = (*sheets)[0].fields;
  if (sheetsHeader.size() < 2 || sheetsHeader[0] != "Name" || sheetsHeader[1] != "SheetId")
    return Error{sheetsName, 1, "the header must be Name,SheetId"};

  for (size_t r = 1; r < sheets->size(); ++r) {
    const CsvReader::Record& row = (*sheets)[r];
    auto skip = [&](std::string what) { data.skipped.push_back({sheetsName, row.line, std::move(what)}); };
    if (row.fields.size() != sheetsHeader.size()) {
      skip("expected " + std::to_string(sheetsHeader.size()) + " fields");
      continue;
    }
    GoogleSheet sheet;
    sheet.Name = engine::TrimCopy(row.fields[0]);
    const std::string_view id = engine::Trim(row.fields[1]);
    if (!id.empty() && std::from_chars(id.data(), id.data() + id.size(), sheet.SheetId).ptr != id.data() + id.size()) {
      skip("SheetId is no whole number");
      continue;
    }
    // A sheet's name becomes a file name: keep it to one plain file of the folder.
    if (sheet.Name.empty() || sheet.Name.find_first_of("/\\") != std::string::npos || sheet.Name[0] == '.') {
      skip("invalid sheet name");
      continue;
    }
    sheet.sourceFile = asset + "/" + sheet.Name + ".csv";
    sheet.sourceLine = row.line;

    // Each table on its own: one that cannot be read costs only itself.
    const auto table = ReadCsv(folder / (sheet.Name + ".csv"), sheet.sourceFile, data.skipped);
    if (!table) {
      data.skipped.push_back(table.error());
      continue;
    }
    const auto& header = (*table)[0].fields;
    if (header.empty() || header[0] != "Token") {
      data.skipped.push_back({sheet.sourceFile, 1, "the first column must be Token"});
      continue;
    }
    for (size_t c = 1; c < header.size(); ++c) sheet.LanguageList.push_back({engine::TrimCopy(header[c]), {}});
    for (size_t t = 1; t < table->size(); ++t) {
      const CsvReader::Record& entry = (*table)[t];
      if (entry.fields.size() != header.size()) {
        data.skipped.push_back({sheet.sourceFile, entry.line,
                                "expected " + std::to_string(header.size()) + " fields, found " +
                                    std::to_string(entry.fields.size())});
        continue;
      }
      for (size_t c = 1; c < header.size(); ++c)
        sheet.LanguageList[c - 1].LocalizedValues.push_back({entry.fields[0], entry.fields[c], entry.line});
    }
    data.GoogleSheets.push_back(std::move(sheet));
  }
  return data;
}

}  // namespace app
