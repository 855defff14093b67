/*
 * Answers aspect queries from a table that is loaded on the first query of any kind. Get, Has and
 * Count all go through Table, which fills the static optional once and returns the same map
 * afterwards.
 */
#include "app/content/ImageAspects.h"

#include "app/localization/DictionaryReader.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceStore.h"

namespace app {

std::optional<std::map<std::string, float, std::less<>>> ImageAspects::imageAspectTable;

const std::map<std::string, float, std::less<>>& ImageAspects::Table() {
  if (imageAspectTable) return *imageAspectTable;
  // The empty map is stored before loading, so a missing resource is reported once and not tried
  // again; from then on Get returns 1 for every picture.
  auto& table = imageAspectTable.emplace();
  const auto asset = engine::Engine::Current().Resources().LoadText(aspectTableFileName);
  if (!asset) {
    engine::Log::Error("ERROR: Can't load imageAspectTable: " + std::string(aspectTableFileName));
    return table;
  }
  table = DictionaryReader(asset.get()).ReadDictionaryFloat();
  engine::Log::Info("Loaded imageAspectTable. Count:" + std::to_string(table.size()));
  return table;
}

float ImageAspects::Get(std::string_view imageName) {
  const auto& table = Table();
  // The map's std::less<> comparator lets find take the string_view without building a string.
  if (auto it = table.find(imageName); it != table.end()) return it->second;
  engine::Log::Error("ERROR: Can't find aspect for: " + std::string(imageName));
  return 1.0f;
}

bool ImageAspects::Has(std::string_view imageName) { return Table().contains(imageName); }

int ImageAspects::Count() { return static_cast<int>(Table().size()); }

// The next query loads the resource again; references obtained from Table earlier become invalid.
void ImageAspects::ResetForTests() { imageAspectTable.reset(); }

}  // namespace app
