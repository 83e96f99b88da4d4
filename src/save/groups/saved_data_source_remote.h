#pragma once

#include "save/groups/save_data_source.h"

// Holds the place of a remote service: it reports a failure to every full load and every save, after a short wait.
class SavedDataSource_VeltoRemote : public SaveDataSource {
 public:
  void LoadAllData(LoadCallback onLoaded) override;
  void SaveData(const SaveDataGroups& groups, SaveCallback onSaved) override;

  VELTO_REFLECT(SavedDataSource_VeltoRemote, SaveDataSource)
};

// Holds the place of another, and never answers.
class SavedDataSource_TolvRemote : public SaveDataSource {
  VELTO_REFLECT(SavedDataSource_TolvRemote, SaveDataSource)
};
