// The preference store's values in memory, whatever keeps them: reads, changes waiting for the
// next Flush, deletes. Its storage is the platform's (PreferenceDatabase.cpp on the desktop),
// which also makes and ends the store.
#include "engine/PreferenceStore.h"

namespace engine {

bool PreferenceStore::Persistent() const { return _db != nullptr; }

std::optional<PreferenceStore::Value> PreferenceStore::Get(std::string_view key) const {
  auto it = _values.find(key);
  if (it == _values.end()) return std::nullopt;
  return it->second;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return std::string(defaultValue);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void PreferenceStore::Set(std::string_view key, Value value) {
  // A value set again as it stands is no change: nothing to write (and to wait on the disk for).
  if (auto it = _values.find(key); it != _values.end() && it->second == value) return;
  _values.insert_or_assign(std::string(key), value);
  _changes.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = _values.find(key);
  if (it == _values.end()) return;
  _values.erase(it);
  _changes.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
  _values.clear();
  _changes.clear();
  _deleteAll = true;
}

std::vector<PreferenceStore::Entry> PreferenceStore::AllEntries() const {
  std::vector<Entry> entries;
  entries.reserve(_values.size());
  for (const auto& [key, value] : _values) entries.push_back({key, value});
  return entries;
}

}  // namespace engine
