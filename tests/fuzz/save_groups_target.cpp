// Save groups as the local source keeps them in the stored preferences, read back at start-up by the template "save".
// The input is what the preferences file holds, one "key=value" to a line; a value that reads as a number is stored as
// one. Whatever the start-up made of it must then survive saving and a restart unchanged: nothing sound is lost.

#include <map>

#include "fuzz/fuzz_run.h"
#include "fuzz/fuzz_targets.h"
#include "platform/content/scene_load.h"
#include "platform/storage/preferences.h"
#include "platform/text/format.h"
#include "platform/text/text.h"
#include "save/groups/save_data_group.h"
#include "save/groups/saved_data_source_local.h"
#include "save/groups/velto_save_data_facade.h"

namespace {

using Listing = std::map<std::string, std::string>;  // group id to its entries, as text

void Store(std::string_view line) {
  const size_t equals = line.find('=');
  if (equals == line.npos) return;
  const std::string key(line.substr(0, equals));
  const std::string value(line.substr(equals + 1));
  if (const auto number = Text::ParseInt(value)) return Preferences::SetInt(key, *number);
  if (const auto number = Text::ParseLong(value)) return Preferences::SetLong(key, *number);
  if (const auto number = Text::ParseFloat(value)) return Preferences::SetFloat(key, *number);
  Preferences::SetString(key, value);
}

std::string Describe(const SaveDataEntry& entry) {
  return Format("{} {} = {}\n", entry._entryType, entry.SaveKey, entry.getValueAsString());
}

// What the local source holds now.
Listing Stored() {
  Listing listing;
  SavedDataSource_Local source;
  source.LoadAllData([&](SaveDataSource&, const SaveDataGroups& groups, bool) {
    for (const auto& group : groups) {
      std::string& text = listing[group->SaveGroupId];
      for (const SaveDataEntry& entry : group->_saveDataEntries) text += Describe(entry);
    }
  });
  return listing;
}

// A new run, whose scene holds the template "save", once its start-up job has finished.
VeltoSaveDataFacade& Launch(FuzzRun& run) {
  Preferences::Save();
  run.Restart();
  FuzzCheck(SceneLoad::Now("fuzz_save", LoadMode::ADDITIVE), "the save template loads",
            Text::Join(run.TakeErrors(), "\n"));
  VeltoSaveDataFacade* facade = nullptr;
  FuzzCheck(run.StepUntil([&] {
    facade = VeltoSaveDataFacade::_pExists() ? VeltoSaveDataFacade::_pInstance().Get() : nullptr;
    return facade && facade->_pInitialisationState() == InitialisationState::FINISHED;
  }),
            "the saved groups load");
  return *facade;
}

}  // namespace

std::string FuzzSaveGroups(std::string_view input) {
  FuzzRun& run = FuzzRun::Current();
  static const int prepared = [&] {
    run.UseShippedFile("templates/save.json");
    run.content.Write("scenes/fuzz_save.json", R"({"objects": [{"name": "Save", "template": "save"}]})");
    return 0;
  }();
  (void)prepared;

  Preferences::DeleteAll();
  for (const std::string& line : Text::Split(input, '\n')) Store(line);
  Launch(run);
  const Listing loaded = Stored();

  Launch(run).SaveAll();
  const Listing saved = Stored();
  Launch(run);
  const Listing restarted = Stored();
  for (const auto& [id, entries] : loaded) {
    const auto saying = [&](const Listing& later) {
      return Format("{}:\n{}then\n{}", id, entries, later.contains(id) ? later.at(id) : "nothing");
    };
    FuzzCheck(saved.contains(id) && saved.at(id) == entries, "saving keeps every group that was loaded", saying(saved));
    FuzzCheck(restarted.contains(id) && restarted.at(id) == entries, "a restart keeps every group that was saved",
              saying(restarted));
  }
  run.TakeErrors();
  return Format("{} groups", loaded.size());
}
