#include "platform/storage/preferences_file.h"

#include <sqlite3.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <thread>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/text/format.h"
#include "platform/text/text.h"

namespace {

// How long to wait for another copy of the game in the middle of its commit. Loading can afford to; a frame cannot.
constexpr int LOAD_PATIENCE_MS = 5000;
constexpr int COMMIT_PATIENCE_MS = 100;

struct DatabaseError : Error {
  explicit DatabaseError(int status, const char* reason = nullptr)
      : Error(reason ? reason : sqlite3_errstr(status)), code(status) {}

  // SQLITE_ERROR from our fixed statements means that the table has another shape.
  bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

  int code;
};

// Whether a process that holds a lock on the file is stopped, by a signal or a debugger, as the system's table of
// locks and of processes says: it may stay so for as long as anyone likes.
bool IsHeldByAStoppedProcess(const std::string& path) {
  struct stat facts {};
  const std::optional<std::string> locks = Files::Read("/proc/locks");
  if (stat(path.c_str(), &facts) != 0 || !locks) return false;
  const std::string file = Format("{:02x}:{:02x}:{}", major(facts.st_dev), minor(facts.st_dev), facts.st_ino);
  for (const std::string& line : Text::Split(*locks, '\n')) {
    const std::vector<std::string> words = Text::Split(line, ' ');
    const auto at = std::ranges::find(words, file);
    // A line that starts with "->" is a process that waits for the lock, not one that holds it.
    if (at == words.end() || at == words.begin() || Text::Contains(line, "->")) continue;
    const std::optional<std::string> process = Files::Read(Format("/proc/{}/stat", *(at - 1)));
    // Its state follows its name, which may hold anything, in brackets.
    const size_t name = process ? process->rfind(')') : std::string::npos;
    const char state = name != std::string::npos && name + 2 < process->size() ? (*process)[name + 2] : 'R';
    if (state == 'T' || state == 't') return true;
  }
  return false;
}

int Check(int status) {
  if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) throw DatabaseError(status);
  return status;
}

// Closing it rolls back a transaction that was not committed.
class Database {
 public:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  // Waits for another copy of the game up to `patienceMs`, unless that copy is stopped.
  Database(const std::string& path, int patienceMs) : _path(path) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    _connection.reset(opened);
    Check(status);
    _giveUpAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMs);
    sqlite3_busy_handler(opened, &Database::Wait, this);
  }

  void Run(const char* sql) { Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  // As the free Check, but a file that the system refused to read or write, past the size limit of the process say,
  // fails with the system's reason rather than SQLite's "disk I/O error".
  int Check(int status) const {
    const int kind = status & 0xff;
    const int reason = sqlite3_system_errno(_connection.get());
    if (reason != 0 && (kind == SQLITE_IOERR || kind == SQLITE_FULL || kind == SQLITE_CANTOPEN)) {
      throw DatabaseError(status, std::strerror(reason));
    }
    return ::Check(status);
  }

 private:
  static int Wait(void* self, int) {
    const auto& database = *static_cast<const Database*>(self);
    if (std::chrono::steady_clock::now() >= database._giveUpAt || IsHeldByAStoppedProcess(database._path)) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
  }

  std::string _path;
  std::chrono::steady_clock::time_point _giveUpAt;
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _connection{nullptr, sqlite3_close};
};

void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  Check(sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}
void Bind(sqlite3_stmt* statement, int index, float number) { Check(sqlite3_bind_double(statement, index, number)); }
void Bind(sqlite3_stmt* statement, int index, std::integral auto number) {
  Check(sqlite3_bind_int64(statement, index, static_cast<int64_t>(number)));
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

PreferencesFile::StoredValue ValueAt(sqlite3_stmt* row, int typeColumn, int column) {
  switch (sqlite3_column_int(row, typeColumn)) {
    case 0: return sqlite3_column_int(row, column);
    case 1: return int64_t{sqlite3_column_int64(row, column)};
    case 2:  // SQLite stores NaN as NULL
      return sqlite3_column_type(row, column) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                             : static_cast<float>(sqlite3_column_double(row, column));
    default: return TextAt(row, column);
  }
}

PreferencesFile::Values ReadAll(const std::string& path, int patienceMs) {
  Database database(path, patienceMs);
  const auto check = database.Prepare("PRAGMA quick_check(1)");
  if (database.Check(sqlite3_step(check.get())) != SQLITE_ROW || TextAt(check.get(), 0) != "ok") {
    throw DatabaseError(SQLITE_CORRUPT);
  }

  // A run that was killed during its very first commit leaves a sound file without the table.
  PreferencesFile::Values values;
  const auto table = database.Prepare("SELECT 1 FROM sqlite_master WHERE name = 'preferences'");
  if (database.Check(sqlite3_step(table.get())) != SQLITE_ROW) return values;
  const auto rows = database.Prepare("SELECT key, type, value FROM preferences");
  while (database.Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1, 2);
  }
  return values;
}

}  // namespace

std::vector<PreferencesFile::Record> PreferencesFile::ReadRecords(const std::string& prefix,
                                                                  const std::vector<std::string>& parts,
                                                                  const Reader& valueOf) {
  std::vector<Record> records;
  for (size_t i = 0; valueOf(RecordKey(prefix, i, parts.front())); ++i) {
    Record& record = records.emplace_back();
    for (const std::string& part : parts) record.push_back(valueOf(RecordKey(prefix, i, part)));
  }
  return records;
}

bool PreferencesFile::RemoveFirst(std::vector<Record>& records, const Record& record) {
  const auto found = std::ranges::find(records, record);
  if (found == records.end()) return false;
  records.erase(found);
  return true;
}

// An index tells nothing about which record it holds: another copy may have put its own there.
std::vector<PreferencesFile::Record> PreferencesFile::MergeRecords(std::vector<Record> stored,
                                                                   const std::vector<Record>& base,
                                                                   const std::vector<Record>& mine) {
  if (stored == base) return mine;
  std::vector<Record> removed = base, added;
  for (const Record& record : mine) {
    if (!RemoveFirst(removed, record)) added.push_back(record);
  }
  for (const Record& record : removed) RemoveFirst(stored, record);
  stored.insert(stored.end(), added.begin(), added.end());
  return stored;
}

PreferencesFile::Values PreferencesFile::Load() {
  Values values;
  Read(values, LOAD_PATIENCE_MS);
  return values;
}

std::optional<PreferencesFile::Problem> PreferencesFile::LoadUnlessBusy(Values& values) {
  return Read(values, COMMIT_PATIENCE_MS);
}

std::optional<PreferencesFile::Problem> PreferencesFile::Read(Values& values, int patienceMs) {
  try {
    if (Files::Exists(_path)) values = ReadAll(_path, patienceMs);
  } catch (const DatabaseError& error) {
    if (error.code == SQLITE_BUSY) return Problem{error.what(), true};
    if (error.MeansDamage()) {
      SetAside(error.what());
    } else {
      Log::Warning(Format("Cannot read {}: {}", _path, error.what()));
      _wasUnreadable = true;
    }
  }
  return std::nullopt;
}

void PreferencesFile::SetAside(const std::string& problem) {
  std::string aside = _path + ".damaged";
  for (int number = 2; Files::Exists(aside); ++number) aside = Format("{}.damaged-{}", _path, number);
  std::error_code error;
  std::filesystem::rename(_path, aside, error);
  _wasUnreadable = static_cast<bool>(error);
  Log::Warning(Format("{} is damaged ({}). Starting afresh; it is kept as {}", _path, problem, error ? _path : aside));
}

std::optional<PreferencesFile::Problem> PreferencesFile::Commit(
    const Values& values, const std::set<std::string>& keys, const std::set<std::string>& defaults,
    const std::map<std::string, Merged>& merged, const std::map<std::string, MergedInt>& mergedInts,
    const std::map<std::string, MergedRecords>& mergedRecords,
    const std::function<void(const Reader& stored)>& first) const try {
  // This run began from nothing, so its values must not replace the ones it could not see.
  if (_wasUnreadable) return Problem{"what is stored there could not be read"};

  Database database(_path, COMMIT_PATIENCE_MS);
  // What `first` does is done on the strength of what the file holds, so the commit must not fail as busy once it has
  // run: the file is held against readers too from the start. A plain commit lets them read until it writes.
  database.Run(first ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
  database.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, type INTEGER, value)");
  const auto read = database.Prepare("SELECT type, value FROM preferences WHERE key = ?");
  const Reader readStored = [&](const std::string& key) {
    Bind(read.get(), 1, key);
    const std::optional<StoredValue> stored = database.Check(sqlite3_step(read.get())) == SQLITE_ROW
                                                  ? std::optional(ValueAt(read.get(), 0, 1))
                                                  : std::nullopt;
    sqlite3_reset(read.get());
    return stored;
  };
  if (first) first(readStored);
  const auto write = database.Prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?, ?)");
  const auto writeDefault = database.Prepare("INSERT OR IGNORE INTO preferences VALUES (?, ?, ?)");
  const auto erase = database.Prepare("DELETE FROM preferences WHERE key = ?");
  const auto run = [&](sqlite3_stmt* statement, const std::string& key, const StoredValue* value) {
    Bind(statement, 1, key);
    if (value) {
      Bind(statement, 2, value->index());
      std::visit([&](const auto& alternative) { Bind(statement, 3, alternative); }, *value);
    }
    database.Check(sqlite3_step(statement));
    sqlite3_reset(statement);
  };
  for (const std::string& key : keys) {
    const auto entry = values.find(key);
    entry == values.end() ? run(erase.get(), key, nullptr) : run(write.get(), key, &entry->second);
  }
  for (const std::string& key : defaults) {
    if (const auto entry = values.find(key); entry != values.end()) run(writeDefault.get(), key, &entry->second);
  }
  const auto mergeAll = [&](const auto& all) {
    for (const auto& [key, each] : all) {
      using T = decltype(each.base);
      const auto entry = values.find(key);
      const T* mine = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
      if (!mine) continue;
      const std::optional<StoredValue> stored = readStored(key);
      // A value of another type counts as none: no text, or 0.
      const T* storedValue = stored ? std::get_if<T>(&*stored) : nullptr;
      const StoredValue result = each.merge(storedValue ? *storedValue : T(), each.base, *mine);
      run(write.get(), key, &result);
    }
  };
  mergeAll(merged);
  mergeAll(mergedInts);
  for (const auto& [prefix, each] : mergedRecords) {
    const std::vector<Record> result =
        MergeRecords(ReadRecords(prefix, each.parts, readStored), each.base,
                     ReadRecords(prefix, each.parts, [&](const std::string& key) { return ValueIn(values, key); }));
    for (size_t i = 0; i < result.size(); ++i) {
      for (size_t part = 0; part < each.parts.size(); ++part) {
        const std::optional<StoredValue>& value = result[i][part];
        run(value ? write.get() : erase.get(), RecordKey(prefix, i, each.parts[part]), value ? &*value : nullptr);
      }
    }
    for (size_t i = result.size(); i < ALWAYS_CLEARED_RECORDS || readStored(RecordKey(prefix, i, each.parts.front()));
         ++i) {
      for (const std::string& part : each.parts) run(erase.get(), RecordKey(prefix, i, part), nullptr);
    }
  }
  database.Run("COMMIT");
  return std::nullopt;
} catch (const DatabaseError& error) {
  return Problem{error.what(), error.code == SQLITE_BUSY};
}
