/*
 * Compares what the sticker book and the hint tutorials report now with two sets of names already
 * told, and prints the difference. Nothing happens until the book exists and the flow stands at
 * the splash screen, where the first report fills both sets. After that, a frame that ends without
 * unsaved preferences prints just the names that are new to the sets, so that none is told twice
 * in a run.
 */
#include "sticker_teller.h"

#include <cstdio>

#include "core/services/facades.h"
#include "navigation/flow/flow_facade.h"
#include "platform/storage/preferences.h"
#include "platform/text/text.h"
#include "story/screens/in_game_hud_screen.h"
#include "story/tutorials/pointer_tutorial.h"
#include "story/unlockables/stickerbook_manager.h"

namespace {

// Each hint that has been shown, by its tutorial's name with "_" for a space.
std::set<std::string> ShownHints() {
  std::set<std::string> shown;
  const Handle<InGameHUDScreen> overlay = InGameHUDScreen::_pInstance();
  if (!overlay) return shown;
  // Tutorials that are switched off count too, or a hint would drop out of the set with its
  // inactive object.
  for (const auto& tutorial : overlay->Owner().GetComponentsInChildren<PointerTutorial>(Include::INACTIVE_TOO)) {
    if (tutorial->_pHasDoneTutorialEver()) shown.insert(Text::Replace(tutorial->Owner().Name(), " ", "_"));
  }
  return shown;
}

}  // namespace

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
    std::string hints;
    for (const std::string& hint : _storedHints = ShownHints()) hints += " " + hint;
    std::fprintf(stderr, "Stickers found:%s\nHints found:%s\n", found.c_str(), hints.c_str());
    _hasTold = true;
  }
  // A change that is still in memory might be lost, so it is not told yet.
  if (Preferences::HasUnsavedChanges()) return;
  for (const Enumerator& item : Enums::Members<Unlockables>()) {
    // The order matters: emplace runs only for an unlocked sticker, and answers true only when the
    // name was not in the set yet.
    if (book.IsUnlocked(static_cast<Unlockables>(item.value)) && _stored.emplace(item.name).second) {
      std::fprintf(stderr, "Sticker stored: %s\n", std::string(item.name).c_str());
    }
  }
  for (const std::string& hint : ShownHints()) {
    if (_storedHints.insert(hint).second) std::fprintf(stderr, "Hint stored: %s\n", hint.c_str());
  }
  std::fflush(stderr);
}
