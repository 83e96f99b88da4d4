#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

// The SQLite file behind Preferences. It is open only while it is read or written, and only changed keys are written,
// so two copies of the game can share it.
class PreferencesFile {
 public:
  // The order of the alternatives is stored in the file.
  using StoredValue = std::variant<int32_t, int64_t, float, std::string>;
  using Values = std::map<std::string, StoredValue>;

  // A text that several copies change: what the run that commits it began from, and how to merge it with what the
  // file holds then.
  using Merge = std::string (*)(const std::string& stored, const std::string& base, const std::string& mine);
  struct Merged {
    std::string base;
    Merge merge;
  };
  // The same for a whole number, such as a count.
  using MergeInt = int32_t (*)(int32_t stored, int32_t base, int32_t mine);
  struct MergedInt {
    int32_t base;
    MergeInt merge;
  };

  // A list of records under numbered keys: record i is the values of `prefix` + i + each part, none where a key is
  // missing, from 0 to the first index at which the first part is missing.
  using Record = std::vector<std::optional<StoredValue>>;
  struct MergedRecords {
    std::vector<std::string> parts;
    std::vector<Record> base;
  };
  static std::string RecordKey(const std::string& prefix, size_t index, const std::string& part) {
    return prefix + std::to_string(index) + part;
  }
  // What a store holds for a key, none where it holds nothing.
  using Reader = std::function<std::optional<StoredValue>(const std::string& key)>;
  static std::vector<Record> ReadRecords(const std::string& prefix, const std::vector<std::string>& parts,
                                         const Reader& valueOf);
  // Removes the first of `records` that equals `record`, and says whether there was one: a record may be there twice,
  // as two troops of a kind are, so each is counted, not merely looked for.
  static bool RemoveFirst(std::vector<Record>& records, const Record& record);
  // What the file holds, without the records that a run removed since it began from `base`, and then those that it
  // added, in its order.
  static std::vector<Record> MergeRecords(std::vector<Record> stored, const std::vector<Record>& base,
                                          const std::vector<Record>& mine);
  static std::optional<StoredValue> ValueIn(const Values& values, const std::string& key) {
    const auto entry = values.find(key);
    return entry == values.end() ? std::nullopt : std::optional(entry->second);
  }
  // The keys of the first so many records are taken out past the last one, so that what lies behind a gap goes too.
  static constexpr size_t ALWAYS_CLEARED_RECORDS = 10;

  struct Problem {
    std::string text;
    bool isBusy = false;  // another copy of the game held the file for longer than a frame can wait
  };

  explicit PreferencesFile(std::string path) : _path(std::move(path)) {}

  // A damaged file is set aside under another name, with a warning, and gives no values.
  Values Load();
  // As Load, into `values`, but waits for another copy of the game that holds the file no longer than a frame can, and
  // reads nothing then: it gives the problem, and the caller tries again later.
  std::optional<Problem> LoadUnlessBusy(Values& values);
  // Writes those of the keys that have a value and deletes the others, writes the defaults where the file holds nothing
  // for them, and the merged texts, numbers and lists of records (by prefix) as merged with the file's, all or nothing.
  // Gives the problem, if any. Once the file is held and before anything is written, `first` is called, when given,
  // with a reader of what the file holds then: what it changes in the values, keys and merges is written too.
  std::optional<Problem> Commit(const Values& values, const std::set<std::string>& keys,
                                const std::set<std::string>& defaults = {},
                                const std::map<std::string, Merged>& merged = {},
                                const std::map<std::string, MergedInt>& mergedInts = {},
                                const std::map<std::string, MergedRecords>& mergedRecords = {},
                                const std::function<void(const Reader& stored)>& first = {}) const;

 private:
  std::optional<Problem> Read(Values& values, int patienceMs);
  void SetAside(const std::string& problem);

  std::string _path;
  bool _wasUnreadable = false;
};
