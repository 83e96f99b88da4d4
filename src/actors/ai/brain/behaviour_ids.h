#pragma once

#include "platform/reflect/enums.h"

// A brain's stacks, in the order that they run. NUM_BTYPE means all of them to whatever removes, and otherwise none.
enum class EBType { MOVE, ATTACK, MISC, ROOT, NUM_BTYPE };
VELTO_ENUM(EBType, MOVE, ATTACK, MISC, ROOT, NUM_BTYPE)

// Behaviour ids are passed as integers, so that a game can number its own from NUM_BEHAVIOURS on.
namespace EBehaviourCore {

enum Id : int {
  NONE,         // pushed, it empties the stack
  USE_DEFAULT,  // pushed, it reverts the stack
  NO_CHANGE,
  ATTACK_RANGED,
  MOVE_WITHIN_RANGE,
  MOVE_TO_TARGET,
  ATTACK_MELEE,
  MOVE_TO_POSIITON,
  VCS_AT_NODE_DEFAULT,
  VCS_TRAVERS_LINK_DEFAULT,
  VCS_TRAVERS_LINK_WAIT_ON_THREAT,
  RETURN_HOME,
  NUM_BEHAVIOURS,
};
// Only the ids that stand for a behaviour can be given by name.
VELTO_ENUM(Id, ATTACK_RANGED, MOVE_WITHIN_RANGE, MOVE_TO_TARGET, ATTACK_MELEE, MOVE_TO_POSIITON, VCS_AT_NODE_DEFAULT,
           VCS_TRAVERS_LINK_DEFAULT, VCS_TRAVERS_LINK_WAIT_ON_THREAT, RETURN_HOME)

}  // namespace EBehaviourCore
