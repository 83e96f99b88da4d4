#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/signals/signal_sender.h"
#include "navigation/flow/location_handler.h"
#include "platform/base/ordered_map.h"
#include "save/slots/persistent_behaviour.h"

// Saves and loads registered objects one after another, each as one text under the current slot. It saves the marked
// ones at every change of location and all of them at quit. It survives scene loads and is found through Facades.
// While it is working it refuses every other request with a warning; otherwise `onComplete` is called exactly once.
class SaveDataFacade : public Component, public ILocationHandler {
 public:
  enum class SaveMode { Force, Dirty };
  VELTO_NESTED_ENUM(SaveMode, Force, Dirty)

  using Action = std::function<void()>;
  using ExecutionMode = Encryption::ExecutionMode;

  // Loads everything, and then sends onInitialLoadAll.
  void Initialise();

  // A second live object of the same key is refused with a warning.
  void Register(IPersistent& object);
  void Deregister(IPersistent& object);
  // Pairs of a key and its object, which may have been destroyed.
  auto begin() const { return _persistentObjects.begin(); }
  auto end() const { return _persistentObjects.end(); }

  void SaveAll(Action onComplete, ExecutionMode mode, SaveMode saveMode);
  void LoadAll(Action onComplete, ExecutionMode mode);
  // These two refuse an unknown key. `Load` takes the stored text unless it is given one, and blocks nothing.
  void Save(const std::string& key, Action onComplete, ExecutionMode mode, SaveMode saveMode);
  void Load(const std::string& key, Action onComplete, ExecutionMode mode, std::optional<std::string> text = {});

  // The slot is not stored: every run begins in slot 0.
  int slot() const { return _slot; }
  void SetSlot(int slot, Action onComplete, ExecutionMode mode, bool saveFirst);

  // The stored keys, the most recently saved last. None when there are none.
  std::optional<std::vector<std::string>> GetTitleSaveKeys() const;
  void ClearLocalSaveData(const std::string& section, const std::string& key);
  void ClearLocalSaveData(const std::string& localKey);

  void ChangeLocation(const std::string& previous, std::string& current, const std::string& linkName,
                      const JsonNode& linkData, const JsonNode& currentLocationData) override;
  int locationChangePriority() const override { return -2; }

  std::string TITLE_SAVE_KEY = "XXXXXX";
  std::vector<Handle<Encryption>> _encryptionHandlers;
  std::vector<Handle<PersistentBehaviour>> persistents;
  SignalSender onInitialLoadAll;
  // With each transformed text, just before it is stored.
  std::function<void(IPersistent&, const std::string& text)> onSave;

 protected:
  void OnCreated() override;

 private:
  using Objects = std::vector<Handle<IPersistent>>;
  // Begins the work on one object. False when it is skipped; otherwise it ends in OnObjectDone.
  using Step = bool (SaveDataFacade::*)(IPersistent&);
  enum class ObjectStage { STARTING, AWAITED, DONE };

  bool RefuseIfWorking(std::string_view operation) const;
  bool RefuseWithoutAction(const Action& onComplete) const;
  Handle<IPersistent> FindOrWarn(const std::string& key) const;
  Objects AllObjects() const;
  Handle<Encryption> TransformerOf(const IPersistent& object);

  void Begin(Objects objects, Step step, Action onComplete, ExecutionMode mode);
  void Proceed();
  void OnObjectDone();
  bool SaveStep(IPersistent& object);
  bool LoadStep(IPersistent& object);
  bool StartLoading(IPersistent& object, std::string text, Action onLoaded, ExecutionMode mode);
  void SaveBeforeQuit(const Action& onSaved);
  bool FinishRunningJobs();

  std::string GetSection(const IPersistent& object) const;
  static std::string GetKey(const std::string& section, const std::string& key);
  std::string GetLocalKey(const std::string& section, const std::string& key) const;
  std::string GetTitleSaveKeysKey() const;
  std::string LoadFromLocal(const IPersistent& object) const;
  std::string GetLocalSaveData(const std::string& section, const std::string& key) const;
  void SetLocalSaveData(const std::string& section, const std::string& key, const std::string& text);
  void UpdateTitleSaveKeys_Add(const std::string& localKey);
  void UpdateTitleSaveKeys_Remove(const std::string& localKey);

  int _slot = 0;
  OrderedMap<std::string, Handle<IPersistent>> _persistentObjects;
  OrderedMap<VeltoEncryption, Handle<Encryption>> _encryption;

  // The save or load in progress.
  bool _working = false;
  Objects _objects;
  size_t _pobjIt = 0;
  Step _step = nullptr;
  ObjectStage _stage = ObjectStage::DONE;
  ExecutionMode _mode = ExecutionMode::Synchronous;
  SaveMode _saveMode = SaveMode::Force;
  Action _onComplete;

  VELTO_REFLECT(SaveDataFacade, Component, TITLE_SAVE_KEY, _encryptionHandlers, persistents, onInitialLoadAll,
                Initialise)
};
