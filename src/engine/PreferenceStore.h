#pragma once
// Typed key-value preferences (32-bit whole numbers, 32-bit reals, texts) kept in a SQLite
// database in the user's data directory (PreferenceDatabase.cpp; the browser build keeps them in
// the page's local storage instead, src/backend/web/). Reads come from memory; writes are kept in
// memory until Flush, which writes them in one transaction, so a crash or power cut never loses a
// flushed value.
//
// Only a file that is not a database, or a damaged one, is moved aside (reported) and replaced
// by a fresh database holding what could still be read from it. Any other failure to open it
// (locked by another process, a read-only file or folder, a full disk, no permission) passes
// once its cause does, so the file is left as it is: the store reads what it can, keeps changes
// in memory for the run and says so once.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;
  struct Entry {
    std::string key;
    Value value;
  };

  // In memory only (tests, or no data directory).
  PreferenceStore();
  // Opens or creates `databasePath` (its folder is created when missing).
  explicit PreferenceStore(std::filesystem::path databasePath);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // A key stored with another type reads as the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool HasKey(std::string_view key) const;
  std::optional<Value> Get(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes every change since the last flush; true when it reached the disk.
  bool Flush();
  // For values that another process on the same folder may change meanwhile (counters): reads
  // `keys` again from the database, runs `change` (which reads and sets them through this store)
  // and writes every change since the last flush, all in one transaction that no other process
  // comes between, so that neither loses the other's step. A key this process changed and has not
  // flushed yet keeps its value. Without a database, runs `change` on what this store holds (in
  // the browser, whose storage is read only at the start, it runs `change` and flushes).
  // True when the changes reached the disk.
  bool Update(std::initializer_list<std::string_view> keys, const std::function<void()>& change);

  std::vector<Entry> AllEntries() const;  // sorted by key
  bool Persistent() const;

 private:
  struct Database;
  void Set(std::string_view key, Value value);
  bool Reread(std::initializer_list<std::string_view> keys);
  bool WriteChanges();
  void ReplaceMalformed(const std::string& error);
  void KeepInMemory(int code, const std::string& error);
  std::map<std::string, Value, std::less<>> _values;
  std::map<std::string, std::optional<Value>, std::less<>> _changes;  // nullopt: deleted
  bool _deleteAll = false;
  std::unique_ptr<Database> _db;
};

}  // namespace engine
