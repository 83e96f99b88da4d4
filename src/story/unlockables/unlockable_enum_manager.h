#pragma once

#include "core/services/velto_mono_singleton.h"
#include "platform/base/event.h"
#include "platform/base/type_name.h"
#include "story/unlockables/unlockable_flags.h"

// Keeps an "unlocked" and a "new" flag for every member of an enumeration, and stores each change at once. Asking for
// what is so already stores nothing and raises nothing.
template <ReflectedEnum T>
class UnlockableEnumManager : public VeltoMonoSingleton<UnlockableEnumManager<T>>, public UnlockableFlags {
 public:
  static inline RunLocal<Event<T>> _onItemUnlocked;
  static inline RunLocal<Event<T>> _onItemNoLongerNew;
  static inline RunLocal<Event<T>> _onItemLocked;
  // What was stored has been taken in late, where another copy of the game held the preferences as this run began: an
  // item may be unlocked or new that was not.
  static inline RunLocal<Event<>> _onLoadedAgain;

  UnlockableEnumManager() : UnlockableFlags(FullTypeName(typeid(T)), Enums::Members<T>()) {}

  bool IsLocked(T item) const { return !IsUnlocked(item); }
  bool IsUnlocked(T item) const { return IsValueUnlocked(static_cast<int64_t>(item)); }
  bool IsNew(T item) const { return IsValueNew(static_cast<int64_t>(item)); }

  void Unlock(T item) { UnlockValue(static_cast<int64_t>(item)); }
  // An item that was new stays new.
  void Lock(T item) { LockValue(static_cast<int64_t>(item)); }
  void ClearNew(T item) { ClearNewValue(static_cast<int64_t>(item)); }

 protected:
  void Initialise() override {
    SetNewSavePrefix(EnumName() + "_", /*doLoad=*/true);
    LoadAgainOnceStored(*this);
    AddDebugMenu(*this);
  }
  void Tick() override {
    VeltoMonoSingleton<UnlockableEnumManager<T>>::Tick();
    LoadIfStoredSince();
  }

 private:
  void OnUnlocked(int64_t value) override { _onItemUnlocked->Raise(static_cast<T>(value)); }
  void OnLocked(int64_t value) override { _onItemLocked->Raise(static_cast<T>(value)); }
  void OnNoLongerNew(int64_t value) override { _onItemNoLongerNew->Raise(static_cast<T>(value)); }
  void OnLoadedAgain() override { _onLoadedAgain->Raise(); }

  VELTO_REFLECT(UnlockableEnumManager, VeltoMonoSingleton<UnlockableEnumManager>)
};
