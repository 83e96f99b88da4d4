#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/preferences_file.h"

// The player's stored values. They live in memory; what changed is committed in one transaction at the end of the
// frame, on pause and on quit. When the disk refuses, the run goes on from memory and tries again later.
// A key holds one value of one type: reading it as another type gives the default.
namespace Preferences {

inline constexpr char FILE_NAME[] = "preferences.db";  // in the writable folder

void SetInt(const std::string& key, int32_t value);
void SetLong(const std::string& key, int64_t value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string value);

int32_t GetInt(const std::string& key, int32_t fallback = 0);
int64_t GetLong(const std::string& key, int64_t fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, std::string fallback = "");

// A value that stands in for a missing one, such as what a get finds when nothing is stored: it is committed only where
// the file holds nothing for the key then, so that it never replaces what another copy of the game stored after this
// run loaded. A key that memory holds keeps its value, and one that this run deleted takes the value as a change.
void SetDefaultInt(const std::string& key, int32_t value);
void SetDefaultLong(const std::string& key, int64_t value);
void SetDefaultFloat(const std::string& key, float value);
void SetDefaultString(const std::string& key, std::string value);

// Gives the text to store from what the file holds for the key when the frame commits, what this run knew it to hold
// when it began to change it, and what this run holds now.
using Merge = std::string (*)(const std::string& stored, const std::string& base, const std::string& mine);
// A text that holds a set, such as a list of names, which other copies of the game on the same folder change too: the
// commit stores what `merge` makes of it, so that this run writes only what it added, changed or removed, and never
// takes back what another copy did meanwhile. When nothing else changed it, it is stored as it is, and so is one that
// this run had set plainly or deleted before. Memory keeps this run's own text.
void SetMergedString(const std::string& key, std::string value, Merge merge);
// The merge of a list of names between separators: what the file holds, in its order, without those that this run
// removed, and then those that it added, in its order.
std::string MergeList(const std::string& stored, const std::string& base, const std::string& mine, char separator);
template <char SEPARATOR>
std::string MergeList(const std::string& stored, const std::string& base, const std::string& mine) {
  return MergeList(stored, base, mine, SEPARATOR);
}

// A whole number that counts something, such as an amount of a currency, which other copies of the game add to and
// take from too: as a merged text, but the commit stores what `merge` makes of it. A number that is meant to be set, a
// level or a time, is no count: it is set plainly, and stored only when it changed.
using MergeInt = int32_t (*)(int32_t stored, int32_t base, int32_t mine);
void SetMergedInt(const std::string& key, int32_t value, MergeInt merge);
// The merge of a count: what the file holds, changed by as much as this run changed it since it loaded or last
// committed, so that two copies that each add 5 end with 10 more. A count is never below 0.
int32_t MergeCount(int32_t stored, int32_t base, int32_t mine);

// A list of records under numbered keys, such as the time events that are pending: record i is the values of the keys
// `prefix` + i + each of `parts`, in order, from 0 to the first index at which the first part is missing. Other copies
// of the game add records and take them too, and each writes its records from index 0, so that a key says nothing of
// which record it holds. The commit stores what the file holds then, without the records that this run removed since
// it loaded or last committed, and then those that it added, in its order; a record that is there twice counts twice.
// When nothing else changed the list it is stored as it is, and so is one of whose keys this run changed plainly
// before, as a run that deleted all does. Memory keeps this run's own records.
void SetMergedRecords(const std::string& prefix, const std::vector<std::string>& parts,
                      const std::vector<std::vector<PreferencesFile::StoredValue>>& records);

// Commits now, in one transaction with what `change` does once the file is held, so that what it sets on the strength
// of what the file holds then is stored before any other copy of the game can change that. While another copy holds
// the file, or has held it since this run began, `change` is not called and this gives false: the caller tries again
// later. Once `change` has run on what the file holds, nothing that another copy does makes the commit fail. Where the
// file cannot be held for good, as when the disk refuses, `change` runs on what memory holds, and what it changed is
// committed as any change is. Inside `change` a commit is none: it is all one.
bool CommitWith(const std::function<void()>& change);
// Inside a change of CommitWith, what the file holds for the key; elsewhere, or when the file could not be held, what
// memory holds.
std::optional<PreferencesFile::StoredValue> GetStored(const std::string& key);
// Inside a change of CommitWith, whether this run takes a record of a list of records under numbered keys, as
// SetMergedRecords keeps it, so that of the copies of the game that hold the record, one takes it: a record that the
// file holds is taken, as often as it holds it, and so is one that this run added and has not committed; one that it
// knew the file to hold and is gone was taken by another copy. Elsewhere, or when the file could not be held, it is
// taken. The caller takes from the list as memory holds it, and stores its list without the record either way.
bool TakeRecord(const std::string& prefix, const std::vector<std::string>& parts,
                const std::vector<PreferencesFile::StoredValue>& record);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

// Whether this run has read what the file holds. Another copy of the game may hold it when the run begins, stopped in
// its commit even: the run then goes on from nothing without waiting, keeps what it changes, and reads the file at its
// first commit after that copy lets go, tried a quarter of a second apart. What it reads takes the place of every
// value that this run did not change, a merged text or count shows what its commit will store, and its changes are
// committed over what it read, as they would be over a file read in time.
bool HasRead();
// Whether this run has read what the file holds and taken in what runs that ended while another copy held it left for
// the next start (SaveBeforeEnd): then memory shows all that is stored. What loaded before that loads again then.
bool HasReadAll();

// Names a merge for good, so that what a run could not commit before it ended is merged by the start that takes it in
// as that run would have merged it. A merged text or number whose merge has no name is taken in only where the file
// still holds what that run began from. Each layer names its merges where it registers its types.
void NameMerge(const std::string& name, Merge merge);
void NameMerge(const std::string& name, MergeInt merge);

// Commits now.
void Save();
// Commits as the run ends. While another copy of the game holds the file, it waits for that copy up to a few seconds,
// saying so in the log, and then keeps what it could not commit in a file of its own in the folder PENDING_FOLDER
// beside the preferences. Every start takes in such files, each once, in a commit of its own once it has read the
// preferences; while another copy still holds them, their values and merged texts show as this run's own meanwhile.
void SaveBeforeEnd();
inline constexpr char PENDING_FOLDER[] = "preferences.pending";
// Whether memory holds a change that is not on the disk yet: until the frame ends, or while the disk refuses.
bool HasUnsavedChanges();
// The engine's step: commits, but waits a while after a failure.
void SaveIfDue();

}  // namespace Preferences
