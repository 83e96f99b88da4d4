// cut_writes KILLS SEED: kills a process in the middle of storing, KILLS times over for each of two kinds of store, and
// checks after each kill that what was stored before is there, whole, and that the store in hand happened whole or not
// at all. The first kind is the progress in the preferences: a sticker found, a hint shown, and the book, once full,
// emptied. The second is a downloaded copy and its header file, replaced together.
//
// Each store runs in a child process that this one traces. Every call of the child that writes, syncs, truncates,
// creates, renames or deletes a file in the data folder is counted, and the child is killed at one of them, chosen at
// random, either before the call or after it. So every kill lands inside a write. The number of calls is found by
// making the same store first on a copy of the folder. Prints its figures at the end.

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "crash/stores.h"
#include "online/downloads/download_cache.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/preferences_file.h"
#include "platform/text/format.h"
#include "platform/text/text.h"
#include "save/groups/saved_data_source_local.h"
#include "save/groups/velto_save_data_facade.h"
#include "story/unlockables/unlockables.h"

namespace {

namespace fs = std::filesystem;
using Values = PreferencesFile::Values;

constexpr int HINTS = 5;

// The preferences

struct Change {
  Values values;               // after it
  std::set<std::string> keys;  // that it writes or deletes
};

std::string StickerKey(const Enumerator& item, std::string_view suffix = "") {
  return SavedDataSource_Local::GetSaveKey(VeltoSaveDataFacade::DEFAULT_PLAYER_SAVE_ID, SaveDataEntryType::Bool,
                                           Format("Unlockables_{}{}", item.name, suffix));
}

// What the next store writes over what is stored: as the save group does when a sticker is found, its two flags, the
// list of its keys and the time; as the preferences facade does when a hint is shown, its flag and the registry of the
// keys; and once the book is full and every hint shown, it deletes everything, as a player starting afresh would.
Change NextChange(const Values& stored, uint32_t seed) {
  std::mt19937 chance(seed);
  std::vector<const Enumerator*> locked;
  for (const Enumerator& item : Enums::Members<Unlockables>()) {
    if (!stored.contains(StickerKey(item))) locked.push_back(&item);
  }
  std::vector<int> hidden;
  for (int hint = 0; hint < HINTS; ++hint) {
    if (!stored.contains(Format("PointerTutorial_{}_Done", hint))) hidden.push_back(hint);
  }
  Change change{stored, {}};
  const auto set = [&](const std::string& key, PreferencesFile::StoredValue value) {
    change.values[key] = std::move(value);
    change.keys.insert(key);
  };
  if (locked.empty() && hidden.empty()) {
    for (const auto& [key, value] : stored) change.keys.insert(key);
    change.values.clear();
  } else if (hidden.empty() || (!locked.empty() && chance() % 3 != 0)) {
    const Enumerator& item = *locked[chance() % locked.size()];
    set(StickerKey(item), 1);
    set(StickerKey(item, "_NEW"), 1);
    std::string list;
    for (const auto& [key, value] : change.values) list += key + ",";
    set("DefaultPlayer_KEYS", list);
    set("DefaultPlayer_TIME", static_cast<int64_t>(638'000'000'000'000'000 + chance()));
  } else {
    const std::string key = Format("PointerTutorial_{}_Done", hidden[chance() % hidden.size()]);
    set(key, 1);
    std::string registry = "{";
    for (const auto& [name, value] : change.values) {
      if (name.starts_with("PointerTutorial")) registry += Format("\"{}\":\"INT\",", name);
    }
    set("ppkd", registry + "\"ppkd\":\"STRING\"}");
  }
  return change;
}

// As the next run of the game finds it. A damaged file would be set aside.
Values LoadPreferences(const std::string& folder) {
  const std::string path = folder + "/" + Preferences::FILE_NAME;
  Values values = PreferencesFile(path).Load();
  if (Files::Exists(path + ".damaged")) Fail("the preferences were damaged");
  return values;
}

void StorePreferences(const std::string& folder, uint32_t seed) {
  PreferencesFile file(folder + "/" + Preferences::FILE_NAME);
  const Change change = NextChange(file.Load(), seed);
  if (const auto problem = file.Commit(change.values, change.keys)) Fail("cannot store: " + problem->text);
}

struct Run {
  int calls = 0;  // that stored, up to the kill
  std::optional<Call> killedAt;
};

// Runs this program as a child that stores once, and kills it at its storing call `killAt`, before that call or after.
Run RunChild(const std::vector<std::string>& arguments, const std::string& folder, int killAt, bool isAfter) {
  TracedChild child(arguments, folder);
  Run run;
  while (const std::optional<Call> call = child.RunToNextCall()) {
    if (++run.calls != killAt) continue;
    run.killedAt = call;
    if (isAfter) child.MakeCall();
    child.Kill();
  }
  const int status = child.RunToEnd();
  if (!run.killedAt && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) Fail("a store failed by itself");
  if (run.killedAt && (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)) Fail("a killed store ended otherwise");
  return run;
}

struct Figures {
  int kills = 0, ended = 0;
  int before = 0;  // kills before their call, rather than after it
  std::array<int, CALLS> killsAt{};
  int fewestCalls = INT_MAX, mostCalls = 0;  // of a store
  int undone = 0;                            // kills after which the store was not found, as against found whole

  std::string Text() const {
    std::string calls;
    for (int call = 0; call < CALLS; ++call) calls += Format(", {} at {}", killsAt[call], CALL_NAMES[call]);
    return Format(
        "{} kills ({} before their call{}; after {} the store was not there, after the others it was whole), "
        "{} to {} storing calls to a store, {} stores let end",
        kills, before, calls, undone, fewestCalls, mostCalls, ended);
  }
};

// Kills stores of one kind until there have been `kills`. Each is tried first on a copy of the folder, to count its
// storing calls, and then killed at one of them. `argumentsFor` gives the arguments of a child that makes the next
// store in a folder; `check` looks at the folder after it, and says whether it found the store undone. Some stores are
// let end, so that there is more and more to lose.
template <class Arguments, class Check>
Figures Cut(int kills, std::mt19937& chance, const fs::path& folder, Arguments argumentsFor, Check check) {
  const fs::path trial = folder.string() + ".trial";
  Figures figures;
  while (figures.kills < kills) {
    const std::function<std::vector<std::string>(const std::string&)> arguments = argumentsFor();
    if (chance() % 3 == 0) {
      const Run run = RunChild(arguments(folder), folder, INT_MAX, false);
      check(run);
      ++figures.ended;
      continue;
    }
    fs::remove_all(trial);
    fs::copy(folder, trial);
    const int calls = RunChild(arguments(trial), trial, INT_MAX, false).calls;
    if (calls == 0) Fail("a store made no storing call");
    figures.fewestCalls = std::min(figures.fewestCalls, calls);
    figures.mostCalls = std::max(figures.mostCalls, calls);

    const int killAt = 1 + static_cast<int>(chance() % calls);
    const bool isAfter = chance() % 2;
    const Run run = RunChild(arguments(folder), folder, killAt, isAfter);
    const bool isUndone = check(run);
    if (!run.killedAt) {  // it made fewer calls than the same store on the copy
      ++figures.ended;
      continue;
    }
    ++figures.kills;
    ++figures.killsAt[*run.killedAt];
    figures.before += !isAfter;
    figures.undone += isUndone;
  }
  fs::remove_all(trial);
  return figures;
}

int Parent(std::string self, int kills, uint32_t seed) {
  std::mt19937 chance(seed);
  const fs::path folder = fs::weakly_canonical(fs::temp_directory_path()) / Format("cut_writes.{}", getpid());
  fs::create_directories(folder);
  const std::string data = folder.string();
  const auto started = std::chrono::steady_clock::now();

  Values stored, after;
  int books = 0;
  size_t checked = 0;
  const auto nextStore = [&] {
    const uint32_t storeSeed = chance();
    after = NextChange(stored, storeSeed).values;
    return [=](const std::string& where) {
      return std::vector<std::string>{self, "--preferences", where, Format("{}", storeSeed)};
    };
  };
  const Figures preferences = Cut(kills, chance, folder, nextStore, [&](const Run& run) {
    const Values found = LoadPreferences(data);
    if (found != stored && found != after) Fail("the preferences are neither as they were nor as stored");
    if (!run.killedAt && found != after) Fail("a store that ended is not there");
    books += found.empty() && !stored.empty();
    checked += stored.size();
    const bool isUndone = found != after;
    stored = found;
    return isUndone;
  });

  uint32_t generation = 0;
  const auto nextCopy = [&] {
    return [=](const std::string& where) {
      return std::vector<std::string>{self, "--copy", where, Format("{}", generation + 1)};
    };
  };
  const Figures copies = Cut(kills, chance, folder, nextCopy, [&](const Run& run) {
    const uint32_t found = LoadCopy(data);
    if (found != generation && found != generation + 1) Fail(Format("found the copy {} of {}", found, generation));
    if (!run.killedAt && found != generation + 1) Fail("a copy that was stored is not there");
    const bool isUndone = found == generation;
    generation = found;
    return isUndone;
  });

  std::vector<std::string> left;
  for (const auto& file : fs::directory_iterator(folder)) left.push_back(file.path().filename().string());
  std::ranges::sort(left);
  // A journal that no longer holds a transaction may stay, as it does after any kill.
  std::erase(left, Format("{}-journal", Preferences::FILE_NAME));
  fs::remove_all(folder);
  if (left != std::vector<std::string>{ASSET, DownloadCache::HeaderPathFor(ASSET), Preferences::FILE_NAME}) {
    Fail("left other files behind: " + Text::Join(left, " "));
  }

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("preferences: %s; %d full books emptied, %zu stored values found again\n", preferences.Text().c_str(),
              books, checked);
  std::printf("copies: %s\n", copies.Text().c_str());
  std::printf("%d kills in %.1f s, %.0f a second\n", preferences.kills + copies.kills, seconds,
              (preferences.kills + copies.kills) / seconds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "--preferences") {
      StorePreferences(arguments[1], static_cast<uint32_t>(std::stoul(arguments[2])));
    } else if (arguments.size() == 3 && arguments[0] == "--copy") {
      StoreCopy(arguments[1], static_cast<uint32_t>(std::stoul(arguments[2])));
    } else if (arguments.size() == 2) {
      return Parent(argv[0], std::stoi(arguments[0]), static_cast<uint32_t>(std::stoul(arguments[1])));
    } else {
      Fail("usage: cut_writes KILLS SEED");
    }
  } catch (const std::exception& error) {
    Fail(error.what());
  }
  return 0;
}
