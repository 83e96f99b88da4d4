#pragma once

#include "story/unlockables/unlockable_enum_manager.h"
#include "story/unlockables/unlockables.h"

// Knows which stickers the child has found. It lives in the castle scene.
//
//   StickerbookManager::_pInstance()->IsLocked(Unlockables::BALLOON_RED)
class StickerbookManager : public UnlockableEnumManager<Unlockables> {
  VELTO_REFLECT(StickerbookManager, UnlockableEnumManager)
};
