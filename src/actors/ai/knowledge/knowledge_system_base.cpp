/*
 * Finds hostile actors, remembers them as records and tells the brain which is the best target.
 * Update searches for actors when one timer runs out, ages the records, refreshes and rescores
 * them when a second runs out, then sorts them and issues the first, or the squad's choice.
 * Records move between _knowledge and _knowledgeUnused and are reset on the way back, so that
 * forgetting and finding reuse them. Initialise must come first to set the owner and the brain,
 * without which Update returns at once.
 */
#include "actors/ai/knowledge/knowledge_system_base.h"

#include <algorithm>

#include "actors/ai/actor_dummy_target.h"
#include "actors/ai/brain/brain_actor_base.h"
#include "actors/ai/squads/squad_base.h"
#include "platform/geometry/random.h"
#include "platform/time/time.h"

namespace KnowledgeSystem {
namespace {

// A class derived from the decoy does not count.
bool IsPlainDecoy(const ActorBase& actor) { return typeid(actor) == typeid(ActorDummyTarget); }

bool IsDecoyOutOfRange(const ActorBase& actor, float distanceSqrd) {
  // Null for an actor that is no decoy, which then does not count as out of range.
  const auto* decoy = dynamic_cast<const ActorDummyTarget*>(&actor);
  return decoy && distanceSqrd > decoy->_pEffectiveRange() * decoy->_pEffectiveRange();
}

// The list's size when the record is not in it.
int IndexOf(const KnowledgeList& list, const Knowledge& knowledge) {
  return std::ranges::find_if(list, [&](const auto& record) { return *record == knowledge; }) - list.begin();
}

void MoveRecord(KnowledgeList& from, int index, KnowledgeList& to) {
  // The move leaves a null at the index, and IndexOf dereferences what it meets, so the erase must
  // follow at once.
  to.push_back(std::move(from[index]));
  from.erase(from.begin() + index);
}

}  // namespace

void KnowledgeSystemBase::Initialise(Handle<ActorBase> actorOwner, Handle<BrainActorBase> brainOwner,
                                     const JsonNode& /*data*/) {
  _actorOwner = actorOwner;
  if (!_actorOwner) return;
  _brainOwner = brainOwner;
  if (!_brainOwner) return;
  // Random first waits spread out the searches of brains that start in the same frame.
  _timerFindKnowledge = Random::Float(0, _timeFindKnowledgePeriod);
  _timerUpdateKnowledge = Random::Float(0, _timeUpdateKnowledgePeriod);
  _knowledge.clear();
  _knowledge.reserve(MEM_POOL_SIZE_INITIAL);
  _knowledgeUnused.clear();
  while (_knowledgeUnused.size() < MEM_POOL_SIZE_INITIAL) AddFreeRecord();
}

void KnowledgeSystemBase::Update() {
  if (!_actorOwner || !_actorOwner->_pIsAlive() || !_brainOwner) return;
  _timerFindKnowledge -= Time::Delta();
  _timerUpdateKnowledge -= Time::Delta();
  if (_timerFindKnowledge <= 0) {
    _timerFindKnowledge = _timeFindKnowledgePeriod;
    FindNewKnowledge();
  }
  // Follows the search, so that a new record is aged and sorted in before the best is issued.
  UpdateExistingKnowledge();
  IssueBestThreat();
}

void KnowledgeSystemBase::FindNewKnowledge() {
  _idsToSearch = ActorBase::_pActorIds();
  for (const int id : _idsToSearch) {
    const Handle<ActorBase> actor = ActorBase::FindActor(id);
    if (actor && IsHostile(*actor)) TrySense(*actor);
  }
}

// A neutral owner counts both sides as hostile.
bool KnowledgeSystemBase::IsHostile(const ActorBase& actor) const {
  if (!actor._pIsAlive() || !actor._pIsTargetable() || &actor == _actorOwner.Get() || actor._pIsChild()) return false;
  return actor._pBrain() && actor._pAllegiance() != EAllegiance::NEUTRAL &&
         actor._pAllegiance() != _brainOwner->_pAllegiance();
}

void KnowledgeSystemBase::TrySense(const ActorBase& actor) {
  // The player is not attacked from, or while, off screen.
  if (actor._pIsPlayer() && !(actor._pIsInCameraViewPart() && _actorOwner->_pIsInCameraViewPart())) return;
  const float distanceSqrd = Math::SqrLength(actor._pTargetPos() - _actorOwner->_pTargetPos());
  const bool isDecoy = IsPlainDecoy(actor);
  if (isDecoy && IsDecoyOutOfRange(actor, distanceSqrd)) return;
  if (_sightRangeSqrd != INFINITE && distanceSqrd > _sightRangeSqrd) return;

  if (Knowledge* known = GetExistingKnowledge(actor._pIdActor())) {
    // A sighting just restarts the clock; distance and threat wait for the next refresh.
    known->_age = 0;
    return;
  }
  // The record stays in the unused list until AddKnowledge moves it. Without that call, the next
  // request would hand out the same record.
  Knowledge& knowledge = GetOrCreateNewKnowledge();
  knowledge._senseType = SENSE::VISION;
  knowledge._idActorTarget = actor._pIdActor();
  knowledge._lifeTime = _memoryTime;
  knowledge._isDummyTarget = isDecoy;
  knowledge._distanceSqrd = distanceSqrd;
  knowledge._isPlayer = actor._pIsPlayer();
  ScoreKnowledge(knowledge);
  AddKnowledge(knowledge);
}

void KnowledgeSystemBase::UpdateExistingKnowledge() {
  if (_knowledge.empty()) return;
  // Read once, so that the whole pass treats its records alike. The timer runs on below zero while
  // nothing is known, so a first record found after that is refreshed at once.
  const bool isRefreshDue = _timerUpdateKnowledge <= 0;
  if (isRefreshDue) _timerUpdateKnowledge = _timeUpdateKnowledgePeriod;

  // Goes backwards, as a removal shifts the records behind it, which have been visited by then.
  for (int i = static_cast<int>(_knowledge.size()) - 1; i >= 0; --i) {
    Knowledge& knowledge = *_knowledge[i];
    const Handle<ActorBase> target = ActorBase::FindActor(knowledge._idActorTarget);
    const bool isKept = target && Age(knowledge, *target) && (!isRefreshDue || Refresh(knowledge, *target));
    if (!isKept) RemoveKnowledge(i);
  }
  std::ranges::sort(_knowledge, [](const auto& a, const auto& b) { return *a < *b; });
}

bool KnowledgeSystemBase::Age(Knowledge& knowledge, const ActorBase& target) {
  knowledge._hasUpdated = true;
  knowledge._age += Time::Delta();
  // With a lifetime of 5, an age of 5 is kept and 5.1 is forgotten. A finite _memoryTime below
  // _timeFindKnowledgePeriod would drop a visible target between two searches.
  const bool isForgotten = knowledge._lifeTime != INFINITE && knowledge._lifeTime < knowledge._age;
  return !isForgotten && target._pIsAlive() && target._pIsTargetable();
}

bool KnowledgeSystemBase::Refresh(Knowledge& knowledge, const ActorBase& target) {
  knowledge._position = target._pTargetPos();
  const Vector3 toTarget = knowledge._position - _actorOwner->_pTargetPos();
  knowledge._distanceSqrd = Math::SqrLength(toTarget);
  knowledge._direction = Math::Normalized(toTarget);
  knowledge._isPlayer = target._pIsPlayer();
  if (knowledge._isDummyTarget && IsDecoyOutOfRange(target, knowledge._distanceSqrd)) return false;
  ScoreKnowledge(knowledge);
  return true;
}

void KnowledgeSystemBase::ScoreKnowledge(Knowledge& knowledge) {
  constexpr float THREAT_AT_NO_DISTANCE = 300;
  constexpr float TOUCH_BONUS = 15;
  constexpr float STEEPNESS_PENALTY = 1.2f;

  float& threat = knowledge._threatValue;
  // At a squared distance of 400 the threat is 300 - 20 = 280; touch makes it 295, and a direction
  // with a y of 0.5 takes off 0.6. Past a distance of 300 this base goes negative, which still
  // sorts.
  threat = THREAT_AT_NO_DISTANCE - std::sqrt(knowledge._distanceSqrd);
  if (knowledge._senseType == SENSE::TOUCH) threat += TOUCH_BONUS;
  // A new record has no direction before its first refresh, so TrySense scores it without this
  // penalty.
  threat -= STEEPNESS_PENALTY * std::abs(knowledge._direction.y);
  if (const auto decoy = ActorDummyTarget::FindActorDummyTarget(knowledge._idActorTarget)) {
    threat += static_cast<float>(decoy->_pPriorityScore());
  }
  if (_brainOwner) threat += _brainOwner->ScoreKnowledgeBrainSpecific(knowledge);
}

void KnowledgeSystemBase::IssueBestThreat() {
  if (!_brainOwner) return;
  if (const Handle<SquadBase> squad = _actorOwner->_pSquad()) {
    return _brainOwner->_pIdActorBestTarget(squad->IssueBestTargetFromCollection(_knowledge, _actorOwner->_pIdActor()));
  }
  // UpdateExistingKnowledge has sorted the list by now, so its front is the greatest threat.
  _brainOwner->_pIdActorBestTarget(_knowledge.empty() ? ActorBase::NO_ID : _knowledge.front()->_idActorTarget);
}

void KnowledgeSystemBase::ClearAllKnowledge() {
  while (!_knowledge.empty()) RemoveKnowledge(0);
}

void KnowledgeSystemBase::Shutdown() {
  _knowledge.clear();
  _knowledgeUnused.clear();
}

Knowledge* KnowledgeSystemBase::GetExistingKnowledge(int idActorTarget) const {
  const auto found = std::ranges::find(_knowledge, idActorTarget, &Knowledge::_idActorTarget);
  return found == _knowledge.end() ? nullptr : found->get();
}

Knowledge& KnowledgeSystemBase::GetOrCreateNewKnowledge() {
  if (_knowledgeUnused.empty()) AddFreeRecord();
  return *_knowledgeUnused.front();
}

void KnowledgeSystemBase::AddFreeRecord() {
  const int idOwner = _actorOwner ? _actorOwner->_pIdActor() : ActorBase::NO_ID;
  // Needs an id that no other record has, since equality and IndexOf go by it.
  _knowledgeUnused.push_back(std::make_unique<Knowledge>(GetNewKnowledgeId(), idOwner));
}

void KnowledgeSystemBase::AddKnowledge(const Knowledge& knowledge) {
  const int index = IndexOf(_knowledgeUnused, knowledge);
  // A record that is not in the unused list, such as one added already, is ignored.
  if (index < std::ssize(_knowledgeUnused)) MoveRecord(_knowledgeUnused, index, _knowledge);
}

void KnowledgeSystemBase::RemoveKnowledge(int index) {
  if (index < 0 || index >= std::ssize(_knowledge)) return;
  // Comes before the move, after which the index no longer means this record. Reset keeps the id
  // and the owner.
  _knowledge[index]->Reset();
  MoveRecord(_knowledge, index, _knowledgeUnused);
}

void KnowledgeSystemBase::RemoveKnowledge(const Knowledge& knowledge) {
  // A record that is not known gives the list's size, which the range check turns away.
  RemoveKnowledge(IndexOf(_knowledge, knowledge));
}

}  // namespace KnowledgeSystem
