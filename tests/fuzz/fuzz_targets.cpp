/*
 * Lists the targets in a fixed table, from which a caller takes them all or picks one by name.
 */
#include "fuzz/fuzz_targets.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array TARGETS = {
    FuzzTarget{"json", FuzzJson},
    FuzzTarget{"flow", FuzzFlow},
    FuzzTarget{"flow_scenes", FuzzFlowScenes},
    FuzzTarget{"scene", FuzzScene},
    FuzzTarget{"bundle", FuzzBundle},
    FuzzTarget{"cached_headers", FuzzCachedHeaders},
    FuzzTarget{"catalogue", FuzzCatalogue},
    FuzzTarget{"database_reply", FuzzDatabaseReply},
    FuzzTarget{"raw_reply", FuzzRawReply},
    FuzzTarget{"save_groups", FuzzSaveGroups},
    FuzzTarget{"scramblers", FuzzScramblers},
    FuzzTarget{"model", FuzzModel},
};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() { return TARGETS; }

const FuzzTarget* FindFuzzTarget(std::string_view name) {
  // Compares the whole name, case included. The pointer returned stays valid for the life of the
  // process, since it points into the table.
  const auto found = std::ranges::find(TARGETS, name, &FuzzTarget::name);
  return found == TARGETS.end() ? nullptr : &*found;
}
