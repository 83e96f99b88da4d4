#include "save/slots/save_data_facade.h"

#include "core/data/json/json_access.h"
#include "core/services/core_hooks.h"
#include "core/services/facades.h"
#include "navigation/flow/flow_facade.h"

namespace {

constexpr std::string_view _errorMessage = "Still loading or saving: function cannot be called yet";
// A completion action may start another operation, and that one another; quitting must still end.
constexpr int MOST_OPERATIONS_FINISHED_AT_QUIT = 8;

}  // namespace

void SaveDataFacade::OnCreated() {
  Facades<SaveDataFacade>::Register(this);
  Owner().KeepAcrossScenes();
  for (const Handle<PersistentBehaviour>& object : persistents) {
    if (object) Guarded(this, [&] { Register(*object); });
  }
  FlowFacade::AddLocationHandler(this);
  for (const Handle<Encryption>& handler : _encryptionHandlers) {
    if (handler) _encryption[handler->EncryptionType()] = handler;
  }
  CoreHooks::Current().onSaveBeforeQuit.Add(this, &SaveDataFacade::SaveBeforeQuit);
}

void SaveDataFacade::Initialise() {
  Log::Message("Save Data Facade Initialise", this);
  LoadAll([this] { onInitialLoadAll.SendSignals(*this); }, ExecutionMode::Asynchronous);
}

void SaveDataFacade::ChangeLocation(const std::string&, std::string&, const std::string&, const JsonNode&,
                                    const JsonNode&) {
  SaveAll([] {}, ExecutionMode::Asynchronous, SaveMode::Dirty);
}

void SaveDataFacade::Register(IPersistent& object) {
  if (RefuseIfWorking("Register")) return;
  const std::string key = object.persistenceKey();
  Handle<IPersistent>& entry = _persistentObjects[key];
  if (entry && entry.Get() != &object) return Log::Warning(Format("Register: the key [{}] is taken", key), this);
  Log::Message("Registered: " + key, this);
  entry = object;
}

void SaveDataFacade::Deregister(IPersistent& object) {
  if (RefuseIfWorking("Deregister")) return;
  Log::Message("No Longer Registered: " + object.persistenceKey(), this);
  _persistentObjects.Remove(object.persistenceKey());
}

void SaveDataFacade::SaveAll(Action onComplete, ExecutionMode mode, SaveMode saveMode) {
  if (RefuseIfWorking("SaveAll") || RefuseWithoutAction(onComplete)) return;
  _saveMode = saveMode;
  Begin(AllObjects(), &SaveDataFacade::SaveStep, std::move(onComplete), mode);
}

void SaveDataFacade::LoadAll(Action onComplete, ExecutionMode mode) {
  if (RefuseIfWorking("LoadAll") || RefuseWithoutAction(onComplete)) return;
  Begin(AllObjects(), &SaveDataFacade::LoadStep, std::move(onComplete), mode);
}

void SaveDataFacade::Save(const std::string& key, Action onComplete, ExecutionMode mode, SaveMode saveMode) {
  if (RefuseIfWorking("Save")) return;
  const Handle<IPersistent> object = FindOrWarn(key);
  if (!object) return;
  _saveMode = saveMode;
  Begin({object}, &SaveDataFacade::SaveStep, std::move(onComplete), mode);
}

void SaveDataFacade::Load(const std::string& key, Action onComplete, ExecutionMode mode,
                          std::optional<std::string> text) {
  if (RefuseIfWorking("Load")) return;
  const Handle<IPersistent> object = FindOrWarn(key);
  if (!object) return;
  if (!onComplete) onComplete = [] {};
  if (!StartLoading(*object, text ? *text : LoadFromLocal(*object), onComplete, mode)) onComplete();
}

void SaveDataFacade::SetSlot(int slot, Action onComplete, ExecutionMode mode, bool saveFirst) {
  // Changing the slot and then not loading it would have the next save write the old slot's state over it.
  if (RefuseIfWorking("SetSlot") || RefuseWithoutAction(onComplete)) return;
  const auto change = [=, this] {
    _slot = slot;
    LoadAll(onComplete, mode);
  };
  if (saveFirst) {
    Log::Message(
        "Changing save slot: all changes have been saved -- this takes time, are you sure they weren't already saved?",
        this);
    SaveAll(change, mode, SaveMode::Force);
  } else {
    Log::Warning("Changing save slot: unsaved changes will be lost!", this);
    change();
  }
}

bool SaveDataFacade::RefuseIfWorking(std::string_view operation) const {
  if (_working) Log::Warning(Format("{}: {}", operation, _errorMessage), this);
  return _working;
}

bool SaveDataFacade::RefuseWithoutAction(const Action& onComplete) const {
  if (!onComplete) Log::Error("You must supply a completion action", this);
  return !onComplete;
}

Handle<IPersistent> SaveDataFacade::FindOrWarn(const std::string& key) const {
  const Handle<IPersistent>* object = _persistentObjects.Find(key);
  if (object && *object) return *object;
  Log::Warning(Format("Unknown persistence object [{}] -- no IPersistent with this key was registered.", key), this);
  return nullptr;
}

SaveDataFacade::Objects SaveDataFacade::AllObjects() const {
  Objects objects;
  for (const auto& [key, object] : _persistentObjects) objects.push_back(object);
  return objects;
}

Handle<Encryption> SaveDataFacade::TransformerOf(const IPersistent& object) {
  const Handle<Encryption>* transformer = _encryption.Find(object.encryption());
  if (transformer && *transformer) return *transformer;
  Log::Error(Format("No encryption handler of the kind {} for [{}]", object.encryption(), object.persistenceKey()),
             this);
  return nullptr;
}

void SaveDataFacade::Begin(Objects objects, Step step, Action onComplete, ExecutionMode mode) {
  _working = true;
  _objects = std::move(objects);
  _pobjIt = 0;
  _step = step;
  _mode = mode;
  _onComplete = std::move(onComplete);
  Proceed();
}

// Objects that finish within their step are walked by this loop, so the stack does not grow with their number.
void SaveDataFacade::Proceed() {
  while (_pobjIt < _objects.size()) {
    const Handle<IPersistent> object = _objects[_pobjIt++];
    _stage = ObjectStage::STARTING;
    bool hasBegun = false;
// Under the undefined-behaviour sanitizer, g++ 12 takes a temporary of its own in this member-pointer call for
// uninitialised.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    if (object) Guarded(this, [&] { hasBegun = (this->*_step)(*object); });
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    if (hasBegun && _stage == ObjectStage::STARTING) {
      _stage = ObjectStage::AWAITED;
      return;
    }
  }
  _working = false;
  if (const Action onComplete = std::exchange(_onComplete, nullptr)) onComplete();
}

void SaveDataFacade::OnObjectDone() {
  if (std::exchange(_stage, ObjectStage::DONE) == ObjectStage::AWAITED) Proceed();
}

bool SaveDataFacade::SaveStep(IPersistent& object) {
  if (_saveMode == SaveMode::Dirty && !object.markedForSave()) return false;
  std::optional<std::string> text = object.Save();
  const Handle<Encryption> transformer = text ? TransformerOf(object) : nullptr;
  if (!transformer) return false;

  // The text is stored even when its object has gone by then.
  const std::string key = object.persistenceKey();
  const auto store = [this, saved = Handle(object), section = GetSection(object), key](const std::string& transformed) {
    if (onSave && saved) Guarded(this, [&] { onSave(*saved, transformed); });
    SetLocalSaveData(section, key, transformed);
    OnObjectDone();
  };
  return transformer->Encrypt(std::move(*text), key, Weakly(this, store), _mode);
}

bool SaveDataFacade::LoadStep(IPersistent& object) {
  return StartLoading(object, LoadFromLocal(object), Weakly(this, &SaveDataFacade::OnObjectDone), _mode);
}

bool SaveDataFacade::StartLoading(IPersistent& object, std::string text, Action onLoaded, ExecutionMode mode) {
  const auto deliver = [loading = Handle(object), onLoaded](const std::string& json) {
    if (loading) Guarded(&AsTrackable(*loading), [&] { loading->Load(Extensions::TryLoadJson(json)); });
    onLoaded();
  };
  const Handle<Encryption> transformer = TransformerOf(object);
  return transformer && transformer->Decrypt(std::move(text), object.persistenceKey(), deliver, mode);
}

// No frame will come to end the work in hand, and until it ends the last save would be refused.
void SaveDataFacade::SaveBeforeQuit(const Action& onSaved) {
  for (int round = 0; round < MOST_OPERATIONS_FINISHED_AT_QUIT; ++round) {
    if (!FinishRunningJobs()) break;
  }
  SaveAll(onSaved, ExecutionMode::Synchronous, SaveMode::Force);
}

bool SaveDataFacade::FinishRunningJobs() {
  _mode = ExecutionMode::Synchronous;
  bool wasAnyRunning = false;
  for (const auto& [kind, transformer] : _encryption) wasAnyRunning |= transformer && transformer->FinishRunningJob();
  return wasAnyRunning;
}
