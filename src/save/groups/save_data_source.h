#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/trackable.h"
#include "platform/reflect/reflect.h"

class SaveDataGroup;

using SaveDataGroups = std::vector<std::shared_ptr<SaveDataGroup>>;

// The base of the places where save groups are kept, each a field of the VeltoSaveDataFacade. A source calls back
// within the call or on a later frame; what it does not override does nothing, and never calls back.
class SaveDataSource : public Trackable {
 public:
  using Ids = std::vector<std::string>;
  using LoadCallback = std::function<void(SaveDataSource&, const SaveDataGroups& loaded, bool success)>;
  using SaveCallback = std::function<void(SaveDataSource&, bool success)>;

  // Whether its first load has ended, well or badly.
  virtual bool _pHasInitialised() const { return _hasInitialised; }
  virtual void _pHasInitialised(bool value) { _hasInitialised = value; }

  virtual void LoadData(const Ids& /*groupIds*/, LoadCallback) {}
  virtual void LoadAllData(LoadCallback) {}
  virtual void SaveData(const SaveDataGroups&, SaveCallback) {}
  virtual void DeleteData(const Ids& /*groupIds*/) {}
  virtual void DeleteDataEntries(const Ids& /*groupIds*/, const Ids& /*entryIds*/) {}

  bool doUseSaveSource = false;
  int SavePriority = 0;  // the lowest is asked first

 private:
  bool _hasInitialised = false;

  VELTO_RECORD(SaveDataSource, doUseSaveSource, SavePriority)
};
