#include "engine/PreferenceStore.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;

struct PreferenceStore::Database {
  sqlite3* db = nullptr;
  fs::path path;
  bool reportedFailure = false;
  ~Database() {
    if (db) sqlite3_close(db);
  }
};

namespace {

enum ValueType { TYPE_INT = 0, TYPE_FLOAT = 1, TYPE_STRING = 2 };

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Opens the database and reads every value; false when the file is not a readable database.
bool OpenAndLoad(const fs::path& path, sqlite3*& db, std::map<std::string, PreferenceStore::Value, std::less<>>& values,
                 std::string& error) {
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : "out of memory";
    return false;
  }
  sqlite3_busy_timeout(db, 2000);
  if (!Exec(db, "PRAGMA journal_mode=WAL;") || !Exec(db, "PRAGMA synchronous=FULL;") ||
      !Exec(db,
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
            " ivalue INTEGER, fvalue REAL, svalue TEXT);")) {
    error = sqlite3_errmsg(db);
    return false;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, ivalue, fvalue, svalue FROM prefs;", -1, &stmt, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (!key) continue;
    switch (sqlite3_column_int(stmt, 1)) {
      case TYPE_INT: values[key] = sqlite3_column_int(stmt, 2); break;
      case TYPE_FLOAT: values[key] = static_cast<float>(sqlite3_column_double(stmt, 3)); break;
      default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 4));
        values[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 4)));
      }
    }
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    error = sqlite3_errmsg(db);
    return false;
  }
  return true;
}

fs::path AsidePath(const fs::path& path) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    fs::path candidate = path;
    candidate += ".corrupt-" + std::to_string(n);
    if (!fs::exists(candidate, ec)) return candidate;
  }
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(fs::path databasePath) : _db(std::make_unique<Database>()) {
  _db->path = std::move(databasePath);
  std::error_code ec;
  fs::create_directories(_db->path.parent_path(), ec);
  std::string error;
  if (OpenAndLoad(_db->path, _db->db, _values, error)) return;
  sqlite3_close(_db->db);
  _db->db = nullptr;
  _values.clear();
  if (fs::exists(_db->path, ec)) {
    const fs::path aside = AsidePath(_db->path);
    fs::rename(_db->path, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
      fs::path extra = _db->path;
      extra += suffix;
      fs::remove(extra, ec);
    }
    Log::Error("ERROR: preferences database " + _db->path.string() + " is unreadable (" + error + "); moved aside to " +
               aside.string() + ", starting with defaults");
    error.clear();
    if (OpenAndLoad(_db->path, _db->db, _values, error)) return;
  }
  Log::Error("ERROR: preferences cannot be stored in " + _db->path.string() + " (" + error + "); keeping them in memory");
  if (_db->db) sqlite3_close(_db->db);
  _db.reset();
}

PreferenceStore::~PreferenceStore() = default;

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

bool PreferenceStore::Flush() {
  if (!_db || !_db->db) {
    _changes.clear();
    _deleteAll = false;
    return false;
  }
  if (_changes.empty() && !_deleteAll) return true;
  sqlite3* db = _db->db;
  bool ok = Exec(db, "BEGIN IMMEDIATE;");
  if (ok && _deleteAll) ok = Exec(db, "DELETE FROM prefs;");
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, ivalue, fvalue, svalue) VALUES (?, ?, ?, ?, ?);", -1,
                                &put, nullptr) == SQLITE_OK;
  ok = ok && sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?;", -1, &del, nullptr) == SQLITE_OK;
  for (const auto& [key, value] : _changes) {
    if (!ok) break;
    sqlite3_stmt* stmt = value ? put : del;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
      if (const int* i = std::get_if<int>(&*value)) {
        sqlite3_bind_int(stmt, 2, TYPE_INT);
        sqlite3_bind_int(stmt, 3, *i);
      } else if (const float* f = std::get_if<float>(&*value)) {
        sqlite3_bind_int(stmt, 2, TYPE_FLOAT);
        sqlite3_bind_double(stmt, 4, *f);
      } else {
        const auto& s = std::get<std::string>(*value);
        sqlite3_bind_int(stmt, 2, TYPE_STRING);
        sqlite3_bind_text(stmt, 5, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
      }
    }
    ok = sqlite3_step(stmt) == SQLITE_DONE;
  }
  sqlite3_finalize(put);
  sqlite3_finalize(del);
  ok = ok && Exec(db, "COMMIT;");
  if (!ok) {
    if (!_db->reportedFailure) Log::Error(std::string("ERROR: preferences not saved: ") + sqlite3_errmsg(db));
    _db->reportedFailure = true;
    Exec(db, "ROLLBACK;");
    return false;
  }
  _changes.clear();
  _deleteAll = false;
  return true;
}

std::vector<PreferenceStore::Entry> PreferenceStore::AllEntries() const {
  std::vector<Entry> entries;
  entries.reserve(_values.size());
  for (const auto& [key, value] : _values) entries.push_back({key, value});
  return entries;
}

}  // namespace engine
