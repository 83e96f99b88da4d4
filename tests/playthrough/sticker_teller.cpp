#include "sticker_teller.h"

#include <cstdio>

#include "core/services/facades.h"
#include "navigation/flow/flow_facade.h"
#include "platform/storage/preferences.h"
#include "story/unlockables/stickerbook_manager.h"

void StickerTeller::AfterFrame() {
  if (!StickerbookManager::_pExists()) return;
  const auto& book = *StickerbookManager::_pInstance();
  if (!_hasTold) {
    const Handle<FlowFacade> flow = Facades<FlowFacade>::Instance();
    if (!flow || flow->CurrentLocation() != "Splash") return;
    std::string found;
    for (const Enumerator& item : Enums::Members<Unlockables>()) {
      if (book.IsUnlocked(static_cast<Unlockables>(item.value))) {
        found += " " + std::string(item.name);
        _stored.emplace(item.name);
      }
    }
    std::fprintf(stderr, "Stickers found:%s\n", found.c_str());
    _hasTold = true;
  }
  // A change that is still in memory might be lost, so it is not told yet.
  if (Preferences::HasUnsavedChanges()) return;
  for (const Enumerator& item : Enums::Members<Unlockables>()) {
    if (book.IsUnlocked(static_cast<Unlockables>(item.value)) && _stored.emplace(item.name).second) {
      std::fprintf(stderr, "Sticker stored: %s\n", std::string(item.name).c_str());
    }
  }
  std::fflush(stderr);
}
