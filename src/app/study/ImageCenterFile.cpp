/*
 * Keeps a map of picture centres in a JSON file by reading, changing and rewriting it whole. Save
 * checks the new centre, loads the present entries through Read, puts the centre in and hands the
 * text from Format to the file replacement. An error from Read stops Save before anything is
 * written. No entries are held between calls, so each call sees the file as it is then.
 */
#include "app/study/ImageCenterFile.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PrivateFiles.h"

namespace app {

namespace {

// A float that is not finite is written "inf" or "nan", which no JSON reader takes back.
bool IsFinite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string Number(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

engine::Result<ImageCenterFile::Centers> ImageCenterFile::Read() const {
  std::error_code ec;
  // A missing file is an empty success and not an error, which lets the first Save create it.
  if (!std::filesystem::exists(_path, ec)) return Centers{};
  std::ifstream in(_path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const auto fail = [&](std::string why) -> engine::Result<Centers> {
    return engine::Error{_path.string(), 0, std::move(why)};
  };
  // A failed open is caught here too, as it leaves the stream in its failed state.
  if (!in) return fail("cannot be read");
  const auto document = engine::Json::Parse(text.str(), engine::Json::Mode::Lenient);
  if (!document) return fail(document.error().message);
  if (!document->IsObject()) return fail("not a JSON object");
  Centers centers;
  for (const auto& [picture, center] : document->AsObject()) {
    if (!center.IsObject() || !center["x"].IsNumber() || !center["y"].IsNumber())
      return fail("the entry " + picture + " has no numbers x and y");
    const engine::Vector3 value{static_cast<float>(center["x"].AsNumber()), static_cast<float>(center["y"].AsNumber()),
                                static_cast<float>(center["z"].AsNumber())};
    // Tested after the narrowing to float: 1e39 is a valid double but lies beyond the largest
    // float, about 3.4e38.
    if (!IsFinite(value)) return fail("the entry " + picture + " has a number out of range");
    centers[picture] = value;
  }
  return centers;
}

std::string ImageCenterFile::Format(const Centers& centers) {
  std::string text = "{";
  const char* separator = "\n";
  for (const auto& [picture, c] : centers) {
    text += separator;
    // Saving rounds every entry, not just the changed one: an aspect of 1.777 is written as 1.78.
    text += "  " + engine::Json::Quote(picture) + ": {\"x\": " + Number(c.x, 3) + ", \"y\": " + Number(c.y, 3) +
            ", \"z\": " + Number(c.z, 2) + "}";
    separator = ",\n";
  }
  return text + "\n}\n";
}

bool ImageCenterFile::Save(std::string_view picturePath, const engine::Vector3& center) const {
  const auto refuse = [&](const std::string& why) {
    engine::Log::Error("ERROR: image centres not saved: " + _path.string() + " " + why);
    return false;
  };
  // Refused before the file is touched: one such value in it would make each later Read fail, and
  // with it each later Save.
  if (!IsFinite(center)) return refuse("the centre of " + std::string(picturePath) + " is out of range");
  engine::Result<Centers> centers = Read();
  if (!centers) return refuse(centers.error().message);
  (*centers)[std::string(picturePath)] = center;
  std::error_code ec;
  // A bare file name has no folder to create.
  if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ec);
  // Written as the app's other files are (owner-only); the folder keeps its modes, as it may be
  // the content pipeline's own.
  if (!engine::ReplacePrivateFile(_path, Format(*centers))) {
    engine::Log::Error("ERROR: image centres cannot be written to " + _path.string());
    return false;
  }
  return true;
}

}  // namespace app
