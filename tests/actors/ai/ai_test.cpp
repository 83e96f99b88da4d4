/*
 * Builds the soldiers that the actor tests command. Each Soldier creates a SoldierBrain, which
 * brings its own reachable knowledge and turns attack requests into recorded blows and shots.
 * Enlist and Threaten step the scene before they return, so a test can use the result at once.
 */
#include "actors/ai/ai_test.h"

#include "platform/reflect/type_of.h"
#include "platform/time/time.h"

SoldierBrain::SoldierBrain(Soldier& soldier) : BrainActorBase(soldier), _soldier(soldier) {
  // The side is copied here, so changing the soldier's side later does not reach its brain.
  _pAllegiance(soldier.side);
  _pArrivalRange(0.01f);
}

void SoldierBrain::CreateAndInitialiseKnowledge() {
  _knowledgeSystem = std::make_unique<OpenKnowledge>();
  _knowledgeSystem->Initialise(_soldier, this, nullptr);
}

void SoldierBrain::LookUpDefaultBehaviours() {
  BrainActorBase::LookUpDefaultBehaviours();
  if (_soldier.fights) _defaultBehaviours = {EBehaviourCore::MOVE_TO_TARGET, EBehaviourCore::ATTACK_RANGED};
}

void SoldierBrain::UpdateAttacks() {
  if (_pAttackRequestedMelee()) blows.push_back(_attackRequestedMelee);
  if (_attackRequestedRanged) {
    ++shots;
    constexpr float WEAPON_RANGE = 12;
    const TargetInfo target = _pTargetInfo();
    // A shot without a target, or at 12 units or more, is counted but hurts nobody.
    if (_pHasTarget() && target._distToTarget < WEAPON_RANGE) {
      target._actorTarget->TakeDamage(_soldier.damage, target._positionTarget, Math::UP, _soldier._pIdActor(), false,
                                      0);
    }
  }
  BrainActorBase::UpdateAttacks();
}

std::unique_ptr<BrainActorBase> Soldier::CreateBrainForActorTypeClass() {
  return std::make_unique<SoldierBrain>(*this);
}

void Soldier::Tick() {
  ActorBase::Tick();
  if (goal) _pPosition(Math::MoveTowards(_pPosition(), *goal, speed * Time::Delta()));
}

AiTest::AiTest() { Types::Register<Soldier, Platoon>(); }

Soldier& AiTest::Enlist(Vector3 position, EAllegiance side) {
  Soldier& soldier = Add<Soldier>();
  soldier.side = side;
  soldier._pPosition(position);
  Step();
  return soldier;
}

Soldier& AiTest::Threaten(Soldier& soldier, Vector3 position) {
  Soldier& enemy = Enlist(position, EAllegiance::ENEMY);
  // Gives the soldier's senses up to 2 seconds to choose this enemy, which fails if a better
  // target is about.
  EXPECT_TRUE(StepUntil([&] { return soldier.Target() == enemy; }, 2));
  return enemy;
}
