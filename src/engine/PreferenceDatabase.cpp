// The desktop's storage of the preference store: a SQLite database file.
#include "engine/PreferenceStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <system_error>

#include "engine/Log.h"
#include "engine/PrivateFiles.h"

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

using Values = std::map<std::string, PreferenceStore::Value, std::less<>>;

// How an attempt to open the database ended.
struct OpenStatus {
  int code = SQLITE_OK;  // extended result code
  std::string message;
  bool malformed = false;  // the file is not a database, or a damaged one
  bool Ok() const { return code == SQLITE_OK && !malformed; }
};

// The value of a row whose columns type, ivalue, fvalue, svalue begin at `first`.
PreferenceStore::Value ReadValue(sqlite3_stmt* stmt, int first) {
  switch (sqlite3_column_int(stmt, first)) {
    case TYPE_INT: return sqlite3_column_int(stmt, first + 1);
    case TYPE_FLOAT: return static_cast<float>(sqlite3_column_double(stmt, first + 2));
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, first + 3));
      return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, first + 3)));
    }
  }
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Only these mean that the file itself is bad. Everything else (busy, locked, read-only, full,
// no permission, I/O errors) comes from the file's surroundings and passes once they change.
bool IsMalformed(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

OpenStatus Failure(sqlite3* db) {
  if (!db) return {SQLITE_NOMEM, "out of memory"};
  const int code = sqlite3_extended_errcode(db);
  return {code, sqlite3_errmsg(db), IsMalformed(code)};
}

enum class Access { ReadWrite, ReadOnly, Immutable };

// Opens the database and reads every value into `values` (as many as can be read when it
// fails part way).
OpenStatus OpenAndLoad(const fs::path& path, Access access, sqlite3*& db, Values& values) {
  std::string name = path.string();
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (access == Access::ReadOnly) flags = SQLITE_OPEN_READONLY;
  if (access == Access::Immutable) {
    // Reads without locks or the shared-memory index, which a folder without write access
    // cannot hold. The name is a URI then: its reserved characters are escaped.
    std::string uri = "file:";
    for (const char c : name) {
      if (c == '%' || c == '?' || c == '#') {
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
        uri += escaped;
      } else {
        uri += c;
      }
    }
    name = uri + "?immutable=1";
    flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
  }
  // The app's own file: a link planted in its place is not followed (PrivateFiles.h).
  if (sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) return Failure(db);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 2000);
  if (access == Access::ReadWrite &&
      (!Exec(db, "PRAGMA journal_mode=WAL;") || !Exec(db, "PRAGMA synchronous=FULL;") ||
       !Exec(db,
             "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
             " ivalue INTEGER, fvalue REAL, svalue TEXT);")))
    return Failure(db);
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, ivalue, fvalue, svalue FROM prefs;", -1, &stmt, nullptr) != SQLITE_OK)
    return Failure(db);
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (key) values[key] = ReadValue(stmt, 1);
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return Failure(db);
  // Damage that the one table read did not touch (a broken index, a lost page elsewhere).
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1);", -1, &stmt, nullptr) != SQLITE_OK) return Failure(db);
  OpenStatus status;
  if (sqlite3_step(stmt) != SQLITE_ROW) {
    status = Failure(db);
  } else if (const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
             !verdict || std::string_view(verdict) != "ok") {
    status = {SQLITE_CORRUPT, verdict ? verdict : "failed the quick check", true};
  }
  sqlite3_finalize(stmt);
  if (status.Ok() && access == Access::ReadWrite && sqlite3_db_readonly(db, "main") == 1)
    status = {SQLITE_READONLY, "the file cannot be written"};
  return status;
}

fs::path AsidePath(const fs::path& path) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    fs::path candidate = path;
    candidate += ".corrupt-" + std::to_string(n);
    if (!fs::exists(candidate, ec)) return candidate;
  }
}

fs::path WithSuffix(fs::path path, const char* suffix) {
  path += suffix;
  return path;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(fs::path databasePath) : _db(std::make_unique<Database>()) {
  _db->path = std::move(databasePath);
  // The database's own mode carries over to its write-ahead log and shared-memory index.
  CreatePrivateFolder(_db->path.parent_path());
  CreatePrivateFile(_db->path);
  const OpenStatus status = OpenAndLoad(_db->path, Access::ReadWrite, _db->db, _values);
  if (status.Ok()) return;
  sqlite3_close(_db->db);
  _db->db = nullptr;
  if (status.malformed) ReplaceMalformed(status.message);
  else KeepInMemory(status.code, status.message);
}

void PreferenceStore::ReplaceMalformed(const std::string& error) {
  // The rows read before the damage showed are kept: they go into the fresh database.
  const fs::path& path = _db->path;
  const fs::path aside = AsidePath(path);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    Log::Error("ERROR: preferences database " + path.string() + " is unreadable (" + error +
               ") and cannot be moved aside (" + ec.message() + "); keeping the values read from it (" +
               std::to_string(_values.size()) + ") in memory");
    _db.reset();
    return;
  }
  // The write-ahead log belongs to the damaged file (it may hold its latest values); the
  // shared-memory index is rebuilt from it by whoever opens the copy.
  fs::rename(WithSuffix(path, "-wal"), WithSuffix(aside, "-wal"), ec);
  fs::remove(WithSuffix(path, "-shm"), ec);
  const std::string kept = _values.empty()
                               ? std::string("starting with defaults")
                               : "keeping the " + std::to_string(_values.size()) + " values that could be read";
  Log::Error("ERROR: preferences database " + path.string() + " is unreadable (" + error + "); moved aside to " +
             aside.string() + ", " + kept);
  Values salvaged = std::move(_values);
  _values.clear();
  const OpenStatus status = OpenAndLoad(path, Access::ReadWrite, _db->db, _values);
  if (!status.Ok()) {
    sqlite3_close(_db->db);
    _db->db = nullptr;
    _values = std::move(salvaged);
    KeepInMemory(status.code, status.message);
    return;
  }
  for (auto& [key, value] : salvaged) Set(key, std::move(value));
  Flush();
}

void PreferenceStore::KeepInMemory(int code, const std::string& error) {
  const fs::path& path = _db->path;
  std::error_code ec;
  const bool fileExists = fs::is_regular_file(path, ec);
  // Read what can still be read: a database that cannot be written (a read-only file or folder)
  // opens for reading, one in a folder that cannot hold its shared-memory index only as an
  // unchanging file. One locked by another process stays locked: nothing more to read there.
  const int primary = code & 0xff;
  if (fileExists && primary != SQLITE_BUSY && primary != SQLITE_LOCKED) {
    for (const Access access : {Access::ReadOnly, Access::Immutable}) {
      Values values;
      sqlite3* db = nullptr;
      const OpenStatus status = OpenAndLoad(path, access, db, values);
      sqlite3_close(db);
      if (values.size() > _values.size() || status.Ok()) _values = std::move(values);
      if (status.Ok()) break;
    }
  }
  std::string line =
      "ERROR: preferences cannot be stored in " + path.string() + " (" + error + "); keeping them in memory";
  if (fileExists)
    line += ", the file is left as it is (values read from it: " + std::to_string(_values.size()) + ")";
  Log::Error(line);
  _db.reset();
}

PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::Flush() { return Update({}, nullptr); }

bool PreferenceStore::Update(std::initializer_list<std::string_view> keys, const std::function<void()>& change) {
  if (!_db || !_db->db) {
    if (change) change();
    _changes.clear();
    _deleteAll = false;
    return false;
  }
  if (keys.size() == 0 && !change && _changes.empty() && !_deleteAll) return true;
  sqlite3* db = _db->db;
  // Taken before the keys are read: no other process writes between the read and the write.
  bool ok = Exec(db, "BEGIN IMMEDIATE;");
  if (ok) ok = Reread(keys);
  if (change) change();  // on what the database holds now, or on what this process knows
  if (ok) ok = WriteChanges();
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

bool PreferenceStore::Reread(std::initializer_list<std::string_view> keys) {
  if (keys.size() == 0) return true;
  sqlite3_stmt* get = nullptr;
  if (sqlite3_prepare_v2(_db->db, "SELECT type, ivalue, fvalue, svalue FROM prefs WHERE key = ?;", -1, &get, nullptr) !=
      SQLITE_OK)
    return false;
  bool ok = true;
  for (const std::string_view key : keys) {
    if (_changes.find(key) != _changes.end() || _deleteAll) continue;  // this process's own change is newer
    sqlite3_reset(get);
    sqlite3_bind_text(get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(get);
    if (rc == SQLITE_ROW) {
      _values.insert_or_assign(std::string(key), ReadValue(get, 0));
    } else if (rc == SQLITE_DONE) {
      if (auto it = _values.find(key); it != _values.end()) _values.erase(it);
    } else {
      ok = false;
      break;
    }
  }
  sqlite3_finalize(get);
  return ok;
}

bool PreferenceStore::WriteChanges() {
  sqlite3* db = _db->db;
  bool ok = !_deleteAll || Exec(db, "DELETE FROM prefs;");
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
  return ok;
}

}  // namespace engine
