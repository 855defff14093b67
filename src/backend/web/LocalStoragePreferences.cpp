// The browser's storage of the preference store (in place of the desktop's database file): every
// value in one item of the page's local storage, which is private to the page's origin and kept
// across reloads. The item is one JSON object, key -> [type, value], written whole at each Flush,
// so a flush lands entirely or not at all. Without local storage (switched off, or a private
// window that refuses it) the values stay in memory for the run, said once.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace engine {
namespace {

// The item's text, or null when there is none; -1 in `state` when local storage cannot be used.
EM_JS(char*, ReadItem, (const char* key, int* state), {
  try {
    const text = window.localStorage.getItem(UTF8ToString(key));
    HEAP32[state >> 2] = 0;
    return text === null ? 0 : allocateUTF8(text);
  } catch (error) {
    HEAP32[state >> 2] = -1;
    return 0;
  }
});

EM_JS(int, WriteItem, (const char* key, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (error) {
    return 0;
  }
});

constexpr const char* TYPE_INT = "int";
constexpr const char* TYPE_FLOAT = "float";
constexpr const char* TYPE_STRING = "string";

}  // namespace

struct PreferenceStore::Database {
  std::string item;  // the local-storage item
  bool reportedFailure = false;
};

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path databasePath) : _db(std::make_unique<Database>()) {
  _db->item = "tavimo:" + databasePath.string();
  int state = 0;
  char* stored = ReadItem(_db->item.c_str(), &state);
  if (state < 0) {
    Log::Error("ERROR: preferences cannot be stored in this browser's local storage; keeping them in memory");
    _db.reset();
    return;
  }
  if (!stored) return;
  const std::string text = stored;
  std::free(stored);
  const auto parsed = Json::Parse(text);
  if (!parsed || !parsed->IsObject()) {
    Log::Error("ERROR: the stored preferences are unreadable (" +
               (parsed ? std::string("not an object") : parsed.error().ToString()) + "); starting with defaults");
    return;
  }
  for (const auto& [key, entry] : parsed->AsObject()) {
    const JsonValue::Array& pair = entry.AsArray();
    if (pair.size() != 2) continue;
    const std::string& type = pair[0].AsString();
    if (type == TYPE_INT && pair[1].IsNumber()) _values[key] = static_cast<int>(pair[1].AsNumber());
    else if (type == TYPE_FLOAT && pair[1].IsNumber()) _values[key] = static_cast<float>(pair[1].AsNumber());
    else if (type == TYPE_STRING && pair[1].IsString()) _values[key] = pair[1].AsString();
  }
}

PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::Flush() {
  if (!_db) {
    _changes.clear();
    _deleteAll = false;
    return false;
  }
  if (_changes.empty() && !_deleteAll) return true;
  JsonValue::Object object;
  for (const auto& [key, value] : _values) {
    JsonValue::Array pair;
    if (const int* i = std::get_if<int>(&value)) pair = {JsonValue(std::string(TYPE_INT)), JsonValue(static_cast<double>(*i))};
    else if (const float* f = std::get_if<float>(&value))
      pair = {JsonValue(std::string(TYPE_FLOAT)), JsonValue(static_cast<double>(*f))};
    else pair = {JsonValue(std::string(TYPE_STRING)), JsonValue(std::get<std::string>(value))};
    object.emplace(key, JsonValue(std::move(pair)));
  }
  if (!WriteItem(_db->item.c_str(), Json::Write(JsonValue(std::move(object))).c_str())) {
    if (!_db->reportedFailure) Log::Error("ERROR: preferences not saved: the browser's local storage refused them");
    _db->reportedFailure = true;
    return false;
  }
  _changes.clear();
  _deleteAll = false;
  return true;
}

// The local storage is read once, at the start, and written whole: there is nothing to read again.
bool PreferenceStore::Update(std::initializer_list<std::string_view>, const std::function<void()>& change) {
  if (change) change();
  return Flush();
}

}  // namespace engine
