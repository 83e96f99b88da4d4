// The behaviours that every brain can make.

#include "actors/ai/behaviours/behave_attack_melee.h"
#include "actors/ai/behaviours/behave_attack_ranged.h"
#include "actors/ai/behaviours/behave_move_to_position.h"
#include "actors/ai/behaviours/behave_move_to_target.h"
#include "actors/ai/behaviours/behave_move_within_range.h"
#include "actors/ai/behaviours/behave_return_home.h"
#include "actors/ai/brain/brain_actor_base.h"
#include "actors/ai/paths/vcs_behave_at_node_default.h"
#include "actors/ai/paths/vcs_behave_traverse_link_wait_on_threat.h"
#include "platform/base/log.h"

// Parse knows the names registered with VELTO_ENUM, so "MOVE_TO_TARGET" gives 5, while
// "USE_DEFAULT" is logged and gives NONE. Pushing that result empties the stack, so a misspelt
// name does more than leave things as they were.
int BrainActorBase::GetBehaviourEnumFromNameString(std::string_view name) const {
  if (const auto id = Enums::Parse<EBehaviourCore::Id>(name)) return *id;
  Log::Warning(Format("BrainActorBase::GetBehaviourEnumFromNameString - enum entry not found: {}", name));
  return EBehaviourCore::NONE;
}

// Makes a bare instance, which the pool stores and gives its brain. The pool calls this when it
// has no free instance of the id.
std::shared_ptr<BehaveBase> BrainActorBase::CreateBehaviour(int behaviour) const {
  using namespace EBehaviourCore;
  // NONE, USE_DEFAULT, NO_CHANGE and a game's own ids, from 12 on, match no case and end at the
  // error. An override must therefore handle its own ids before it falls back on this one.
  switch (behaviour) {
    case ATTACK_RANGED: return std::make_shared<BehaveAttackRanged>();
    case MOVE_WITHIN_RANGE: return std::make_shared<BehaveMoveWithinRange>();
    case MOVE_TO_TARGET: return std::make_shared<BehaveMoveToTarget>();
    case ATTACK_MELEE: return std::make_shared<BehaveAttackMelee>();
    case MOVE_TO_POSIITON: return std::make_shared<BehaveMoveToPosition>();
    case VCS_AT_NODE_DEFAULT: return std::make_shared<VCSBehaveAtNodeDefault>();
    case VCS_TRAVERS_LINK_DEFAULT: return std::make_shared<VCSBehaveTraverseLinkDefault>();
    case VCS_TRAVERS_LINK_WAIT_ON_THREAT: return std::make_shared<VCSBehaveTraverseLinkWaitOnThreat>();
    case RETURN_HOME: return std::make_shared<BehaveReturnHome>();
  }
  Log::Error(Format("BrainActorBase::CreateBehaviour - ERROR, unknown Behaviour type: {}", behaviour));
  return nullptr;
}
