/*
 * Keeps one table of members and one of the targets they are after, and balances the targets'
 * counts against the members' choices. A list of threats comes in through
 * IssueBestTargetFromCollection, ChooseTarget picks from it, and AddTargeter and RemoveTargeter
 * change the member's choice and the target's count together. The physics step refreshes the
 * visibility flags, then drops dead or unwanted records. Emptied records go to spare lists and are
 * used again.
 */
#include "actors/ai/squads/squad_base.h"

#include <algorithm>

#include "platform/time/time.h"

namespace {

constexpr int NO_ID = ActorBase::NO_ID;

template <class Record>
using Records = OrderedMap<int, std::unique_ptr<Record>>;

template <class Record>
Record* FindRecord(const Records<Record>& records, int idActor) {
  const std::unique_ptr<Record>* found = records.Find(idActor);
  return found ? found->get() : nullptr;
}

// Takes a spare record before allocating a new one. A spare holds what Reset left in it, so the
// caller fills in the id and the actor. The record lives behind a unique_ptr, so the reference
// outlasts growth of the map.
template <class Record>
Record& AddRecord(Records<Record>& records, int idActor, std::vector<std::unique_ptr<Record>>& unused) {
  if (unused.empty()) return *(records[idActor] = std::make_unique<Record>());
  Record& record = *(records[idActor] = std::move(unused.front()));
  unused.erase(unused.begin());
  return record;
}

template <class Record>
void ReleaseRecord(Records<Record>& records, int idActor, std::vector<std::unique_ptr<Record>>& unused) {
  // The record must be in the map: it is moved out and reset, and then its emptied entry is
  // removed. Pointers got earlier from FindMember or FindTarget now see the reset values.
  unused.emplace_back(std::move(records[idActor]))->Reset();
  records.Remove(idActor);
}

bool IsLiving(Handle<ActorBase> actor) { return actor && actor->_pIsAlive(); }
bool IsIndividual(const SquadMember& member) { return member._memberActor && !member._memberActor->_pIsChild(); }

}  // namespace

void SquadBase::OnCreated() {
  _membersUnused.reserve(_cDefaultCapacity);
  _targetsUnused.reserve(_cDefaultCapacity);
  _deleteList.reserve(_cDefaultCapacity);
}

void SquadBase::OnDestroyed() {
  // With the targets gone first, removing a member only has to blank its own choice.
  ClearAllTargets();
  ClearAllMembers(/*freeAsWell=*/true);
}

void SquadBase::FixedTick() {
  UpdateMemberVisibility();
  RemoveInvalidSquadTargets();
  RemoveInvalidSquadMembers();
}

void SquadBase::UpdateMemberVisibility() {
  _anyMembersVisiblePart = _anyMembersVisibleFull = false;
  // Without an individual member the loop changes nothing, so both "all" flags stay true while
  // both "any" flags stay false.
  _allMembersVisiblePart = _allMembersVisibleFull = true;
  for (const auto& [id, member] : _members) {
    if (!IsIndividual(*member)) continue;
    const ActorBase& actor = *member->_memberActor;
    _anyMembersVisiblePart |= actor._pIsInCameraViewPart();
    _anyMembersVisibleFull |= actor._pIsInCameraViewFull();
    _allMembersVisiblePart &= actor._pIsInCameraViewPart();
    _allMembersVisibleFull &= actor._pIsInCameraViewFull();
  }
}

void SquadBase::RemoveInvalidSquadTargets() {
  // Ids are gathered first, since removing a record while walking the map would upset the loop.
  _deleteList.clear();
  for (const auto& [id, target] : _targets) {
    if (!IsLiving(target->_targetActor) || target->_numTargeters == 0) _deleteList.push_back(id);
  }
  for (const int id : _deleteList) RemoveTarget(id);
}

void SquadBase::RemoveInvalidSquadMembers() {
  _deleteList.clear();
  for (const auto& [id, member] : _members) {
    if (!IsLiving(member->_memberActor)) _deleteList.push_back(id);
  }
  for (const int id : _deleteList) RemoveMember(id, /*freeActorAsWell=*/false);
}

SquadMember* SquadBase::FindMember(int idActor) const { return FindRecord(_members, idActor); }
SquadTarget* SquadBase::FindTarget(int idActor) const { return FindRecord(_targets, idActor); }

std::vector<int> SquadBase::MemberIds() const {
  std::vector<int> ids;
  for (const auto& [id, member] : _members) ids.push_back(id);
  return ids;
}

Handle<ActorBase> SquadBase::GetMemberActorByIndex(int index) const {
  if (index < 0 || index >= _numMembersIndividual || index >= std::ssize(_members)) return nullptr;
  return _members.begin()[index].second->_memberActor;
}

void SquadBase::AddMember(Handle<ActorBase> actor) {
  if (!actor || IsMemberOfSquad(actor->_pIdActor()) || !CanMemberBeAddedToThisSquad(*actor)) return;
  actor->_pSquad(this);
  SquadMember& member = AddRecord(_members, actor->_pIdActor(), _membersUnused);
  member._idActorMember = actor->_pIdActor();
  member._memberActor = actor;
  OnNumMembersChanged(+1);
}

void SquadBase::RemoveMember(int idActor, bool freeActorAsWell) {
  const SquadMember* member = FindMember(idActor);
  if (!member) return;
  // Copied out because ReleaseRecord resets the record that `member` points to.
  const Handle<ActorBase> actor = member->_memberActor;
  RemoveTargeter(idActor);
  // Before the actor is told, since it asks to be removed in its turn.
  ReleaseRecord(_members, idActor, _membersUnused);
  if (actor) {
    // The nested request to be removed finds no member and returns, so the count changes once.
    actor->_pSquad(nullptr);
    if (freeActorAsWell) actor->OnDeath(/*quiet=*/true);
  }
  OnNumMembersChanged(-1);
}

void SquadBase::ClearAllMembers(bool freeAsWell) {
  // MemberIds gives a copy, so RemoveMember may shrink the map meanwhile.
  for (const int id : MemberIds()) RemoveMember(id, freeAsWell);
  _members.Clear();
}

void SquadBase::UpdateMemberNumbers() {
  _numMembersTotal = static_cast<int>(_members.size());
  _numMembersIndividual =
      std::ranges::count_if(_members, [](const auto& entry) { return IsIndividual(*entry.second); });
}

// Child actors are healed too, whereas DamageAllMembers passes them over.
void SquadBase::RestoreAllMemberHealth() {
  for (const auto& [id, member] : _members) {
    if (const Handle<ActorBase> actor = member->_memberActor) actor->_pHealth(actor->_pHealthMax());
  }
}

void SquadBase::DamageAllMembers(float amount, int type) {
  // Those that die leave the squad as we go.
  for (const int id : MemberIds()) {
    const SquadMember* member = FindMember(id);
    if (!member || !IsIndividual(*member)) continue;
    ActorBase& actor = *member->_memberActor;
    actor.TakeDamage(amount, actor._pPosition(), Math::UP, NO_ID, /*quiet=*/false, type);
  }
}

// Compares squared distances, which sort like the true ones and need no root. The strict
// comparison leaves a tie to the member that joined first.
int SquadBase::GetNearestSquadMember(Vector3 refPosition, int memberIdToIgnore) const {
  int nearest = NO_ID;
  float leastDistanceSqrd = std::numeric_limits<float>::infinity();
  for (const auto& [id, member] : _members) {
    if (id == memberIdToIgnore || !IsIndividual(*member)) continue;
    const float distanceSqrd = Math::SqrLength(member->_memberActor->_pPosition() - refPosition);
    if (distanceSqrd < leastDistanceSqrd) {
      leastDistanceSqrd = distanceSqrd;
      nearest = id;
    }
  }
  return nearest;
}

Vector3 SquadBase::GetNearestSquadMemberPosition(Vector3 refPosition, int memberIdToIgnore) const {
  const SquadMember* nearest = FindMember(GetNearestSquadMember(refPosition, memberIdToIgnore));
  return nearest ? nearest->_memberActor->_pPosition() : Math::ZERO;
}

Vector3 SquadBase::GetVectorToNearestSquadMember(Vector3 refPosition, int& nearestMemberIdActor,
                                                 int memberIdToIgnore) const {
  if (!_pHasMembers()) return Math::ZERO;
  nearestMemberIdActor = GetNearestSquadMember(refPosition, memberIdToIgnore);
  const SquadMember* nearest = FindMember(nearestMemberIdActor);
  return nearest ? nearest->_memberActor->_pPosition() - refPosition : Math::ZERO;
}

// A result of 0 means either nobody or a member at that very spot. The id tells which, so set it
// to NO_ID before the call, as an empty squad does not write it.
float SquadBase::GetDistanceToNearestSquadMember(Vector3 refPosition, int& nearestMemberIdActor,
                                                 int memberIdToIgnore) const {
  return glm::length(GetVectorToNearestSquadMember(refPosition, nearestMemberIdActor, memberIdToIgnore));
}

int SquadBase::IsMemberTargeting(int idActorMember) const {
  const SquadMember* member = FindMember(idActorMember);
  return member ? member->_idActorTarget : NO_ID;
}

bool SquadBase::IsAnyMemberTargetingTarget(int idActorTarget) const {
  const SquadTarget* target = FindTarget(idActorTarget);
  return target && target->_numTargeters > 0;
}

// A valid target without a record passes whatever the limit. With a limit of 2, a recorded target
// with one targeter has room and one with two has none.
bool SquadBase::CanBeTargeted(int targetIdActor, int /*targeterIdActor*/) const {
  if (!IsValidTarget(targetIdActor)) return false;
  const SquadTarget* target = FindTarget(targetIdActor);
  return !target || target->_numTargeters < _pMaxTargetersPerTarget();
}

void SquadBase::AddTarget(Handle<ActorBase> actor) {
  if (!actor || IsTargetOfSquad(actor->_pIdActor()) || !CanTargetBeAddedToThisSquad(*actor)) return;
  SquadTarget& target = AddRecord(_targets, actor->_pIdActor(), _targetsUnused);
  target._idActor = actor->_pIdActor();
  target._targetActor = actor;
}

void SquadBase::RemoveTarget(int idActor) {
  if (IsTargetOfSquad(idActor)) ReleaseRecord(_targets, idActor, _targetsUnused);
}

// Calling again for the same recorded target refreshes only the score. A different target first
// releases the old one: if a member goes from 7, which it alone was after, to 9, which has two
// targeters, 7 falls to 0 and is dropped while 9 rises to 3.
void SquadBase::AddTargeter(int idActorTargeter, int idActorTarget, float score) {
  SquadMember* member = FindMember(idActorTargeter);
  const Handle<ActorBase> actor = ActorBase::FindActor(idActorTarget);
  if (!member || !actor || !CanBeTargeted(idActorTarget, idActorTargeter)) return;
  if (member->_idActorTarget != idActorTarget) RemoveTargeter(idActorTargeter);
  // Also true when the member still names the target but its record has been dropped: the new
  // record starts at 0 and must be counted up.
  const bool isNewlyTargeting = !member->_pHasTarget() || !IsTargetOfSquad(idActorTarget);
  AddTarget(actor);

  SquadTarget* target = FindTarget(idActorTarget);
  // CanTargetBeAddedToThisSquad may have refused the actor. A member that came from another target
  // has already given that one up.
  if (!target) return;
  member->_idActorTarget = idActorTarget;
  member->_targetScore = score;
  if (!isNewlyTargeting) return;
  target->IncrementNumTargeters();
  member->_targetingStartTime = Time::Now();
}

void SquadBase::RemoveTargeter(int idActorTargeter, int idActorTarget) {
  SquadMember* member = FindMember(idActorTargeter);
  if (!member || !member->_pHasTarget()) return;
  if (SquadTarget* target = FindTarget(idActorTarget == NO_ID ? member->_idActorTarget : idActorTarget)) {
    target->DecrementNumTargeters();
    if (target->_numTargeters == 0) RemoveTarget(target->_idActor);
  }
  member->_idActorTarget = NO_ID;
  member->_targetingStartTime = 0;
  member->_targetScore = 0;
}

// An empty list ends the member's choice even within the minimum time, and so does a target the
// squad has dropped. Otherwise a target taken at 10.0 s is kept at 11.2 s, as 1.2 is below 1.5,
// and once 1.5 s have passed ChooseTarget decides at each call. A pending _waitingToKick is acted
// on only then, and once.
int SquadBase::IssueBestTargetFromCollection(const KnowledgeList& knowledgeList, int idActorMember) {
  SquadMember* member = FindMember(idActorMember);
  if (!member) return NO_ID;
  if (knowledgeList.empty()) {
    RemoveTargeter(idActorMember);
    return NO_ID;
  }
  if (!IsTargetOfSquad(member->_idActorTarget)) RemoveTargeter(idActorMember);
  if (member->_pHasTarget() && Time::Now() - member->_targetingStartTime < _cMinTargetingTime) {
    return member->_idActorTarget;
  }
  if (std::exchange(member->_waitingToKick, false)) RemoveTargeter(idActorMember);
  return ChooseTarget(knowledgeList, *member);
}

// Goes by the order of the list and compares no scores. Say it holds 5 with two targeters, 7 with
// this member alone, and 9 without a record: 5 becomes the fallback if the limit allows a third,
// then 7 is kept and 9 is not reached. Were 7 shared with another member, 9 would be taken.
int SquadBase::ChooseTarget(const KnowledgeList& knowledgeList, SquadMember& member) {
  // The member goes for the threat even when the squad refuses to record it.
  const auto take = [&](const Knowledge& threat) {
    AddTargeter(member._idActorMember, threat._idActorTarget, threat._threatValue);
    return threat._idActorTarget;
  };

  const Knowledge* fallback = nullptr;
  for (const std::unique_ptr<Knowledge>& threat : knowledgeList) {
    if (!threat) continue;
    const SquadTarget* target = FindTarget(threat->_idActorTarget);
    if (!target) return take(*threat);
    if (target->_numTargeters <= 1 && target->_idActor == member._idActorTarget) {
      member._targetScore = threat->_threatValue;
      return member._idActorTarget;
    }
    if (!fallback && CanBeTargeted(target->_idActor, member._idActorMember)) fallback = threat.get();
  }
  if (fallback) return take(*fallback);
  // Reached when no listed threat can take this member, so it gives up the target it had.
  RemoveTargeter(member._idActorMember);
  return NO_ID;
}
