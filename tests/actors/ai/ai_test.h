#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "actors/ai/actor_base.h"
#include "actors/ai/brain/brain_actor_base.h"
#include "actors/ai/knowledge/knowledge_system_base.h"
#include "actors/ai/squads/squad_base.h"
#include "support/run_test.h"

// A knowledge system whose settings and records a test can reach.
class OpenKnowledge : public KnowledgeSystem::KnowledgeSystemBase {
 public:
  using KnowledgeSystemBase::_knowledge;
  using KnowledgeSystemBase::_memoryTime;
  using KnowledgeSystemBase::_sightRangeSqrd;
  using KnowledgeSystemBase::FindNewKnowledge;
};

// Notes the attacks that its behaviours request, and shoots for its soldier's damage.
class SoldierBrain : public BrainActorBase {
 public:
  explicit SoldierBrain(class Soldier& soldier);

  OpenKnowledge& Senses() { return static_cast<OpenKnowledge&>(*_knowledgeSystem); }
  float ScoreKnowledgeBrainSpecific(const Knowledge& knowledge) const override { return score ? score(knowledge) : 0; }

  std::function<float(const Knowledge&)> score;
  int shots = 0;
  std::vector<int> blows;

 protected:
  void CreateAndInitialiseKnowledge() override;
  void LookUpDefaultBehaviours() override;
  void UpdateAttacks() override;

 private:
  Soldier& _soldier;
};

// An actor that walks in straight lines, and notes its orders.
class Soldier : public ActorBase {
 public:
  using ActorBase::_isInCameraViewFull;
  using ActorBase::_isInCameraViewPart;

  SoldierBrain& Brain() const { return static_cast<SoldierBrain&>(*_pBrain()); }
  Handle<ActorBase> Target() const { return Brain()._pTargetInfo()._actorTarget; }
  void Hurt(float amount) { TakeDamage(amount, Math::ZERO, Math::UP, NO_ID, false, 0); }

  bool _pIsTargetable() const override { return isTargetable; }
  void IssueMoveOrder(Vector3& position, float /*speedNormalised*/) override { goal = orders.emplace_back(position); }
  void StopAllMovement() override { goal.reset(); }

  EAllegiance side = EAllegiance::PLAYER;
  bool fights = false;  // by default it closes in and shoots
  float damage = 0;
  float speed = 10;
  bool isTargetable = true;
  std::optional<Vector3> goal;
  std::vector<Vector3> orders;

 protected:
  std::unique_ptr<BrainActorBase> CreateBrainForActorTypeClass() override;
  void Tick() override;

  VELTO_REFLECT(Soldier, ActorBase, side, fights, damage)
};

class Platoon : public SquadBase {
 public:
  bool CanMemberBeAddedToThisSquad(const ActorBase& /*actorMember*/) const override { return isOpen; }
  bool CanTargetBeAddedToThisSquad(const ActorBase& /*actorTarget*/) const override { return isOpen; }
  bool IsValidTarget(int /*targetIdActor*/) const override { return true; }
  void OnSquadMemberTakeDamage(int /*idActorMember*/, float& amount) override { amount *= damageShare; }

  bool isOpen = true;
  float damageShare = 1;

  VELTO_REFLECT(Platoon, SquadBase)
};

class AiTest : public RunTest {
 protected:
  AiTest();

  // Already initialised.
  Soldier& Enlist(Vector3 position = Math::ZERO, EAllegiance side = EAllegiance::PLAYER);
  // An enemy that has just become the soldier's target.
  Soldier& Threaten(Soldier& soldier, Vector3 position);
};
