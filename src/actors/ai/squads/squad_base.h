#pragma once

#include <memory>
#include <vector>

#include "actors/ai/knowledge/knowledge.h"
#include "actors/ai/squads/squad_records.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/component.h"

// A group of actors that fight together. It chooses their targets for them, so that they spread over the threats
// instead of all going for the nearest. Its members die with it, quietly. Actors are named by their ids, and child
// actors take no part in anything but the targeting and the total count.
class SquadBase : public Component {
 public:
  virtual bool CanMemberBeAddedToThisSquad(const ActorBase& actorMember) const = 0;
  virtual bool CanTargetBeAddedToThisSquad(const ActorBase& actorTarget) const = 0;
  virtual bool IsValidTarget(int targetIdActor) const = 0;

  int _pNumMembers() const { return _numMembersIndividual; }
  int _pNumMembersTotal() const { return _numMembersTotal; }
  bool _pHasMembers() const { return _numMembersIndividual != 0; }
  bool IsMemberOfSquad(int idActor) const { return _members.Contains(idActor); }
  // Counts in the order of joining, child actors too, but only as far as _pNumMembers.
  Handle<ActorBase> GetMemberActorByIndex(int index) const;

  // Takes the actor out of any other squad.
  virtual void AddMember(Handle<ActorBase> actor);
  // An actor that is freed dies quietly.
  virtual void RemoveMember(int idActor, bool freeActorAsWell);
  void ClearAllMembers(bool freeAsWell);
  virtual void OnSquadMemberDeath(int idActorMember) { RemoveMember(idActorMember, /*freeActorAsWell=*/false); }
  // An override may change the amount before the member takes it.
  virtual void OnSquadMemberTakeDamage(int /*idActorMember*/, float& /*amount*/) {}
  void RestoreAllMemberHealth();
  void DamageAllMembers(float amount, int type);

  // As of the last physics step.
  bool _pAnyMembersVisiblePart() const { return _anyMembersVisiblePart; }
  bool _pAnyMembersVisibleFull() const { return _anyMembersVisibleFull; }
  bool _pAllMembersVisiblePart() const { return _allMembersVisiblePart; }
  bool _pAllMembersVisibleFull() const { return _allMembersVisibleFull; }

  // With nobody to find these give NO_ID or zero. A squad without members leaves `nearestMemberIdActor` alone.
  int GetNearestSquadMember(Vector3 refPosition, int memberIdToIgnore) const;
  Vector3 GetNearestSquadMemberPosition(Vector3 refPosition, int memberIdToIgnore) const;
  Vector3 GetVectorToNearestSquadMember(Vector3 refPosition, int& nearestMemberIdActor, int memberIdToIgnore) const;
  float GetDistanceToNearestSquadMember(Vector3 refPosition, int& nearestMemberIdActor, int memberIdToIgnore) const;

  int _pNumTargets() const { return static_cast<int>(_targets.size()); }
  int _pMaxTargetersPerTarget() const { return _maxTargetersPerTarget < 0 ? _numMembersTotal : _maxTargetersPerTarget; }
  void _pMaxTargetersPerTarget(int most) { _maxTargetersPerTarget = most; }
  bool IsTargetOfSquad(int idActor) const { return _targets.Contains(idActor); }
  // The id of the member's target, or NO_ID.
  int IsMemberTargeting(int idActorMember) const;
  bool IsAnyMemberTargetingTarget(int idActorTarget) const;
  // A member that already has the target counts against the limit like any other.
  bool CanBeTargeted(int targetIdActor, int targeterIdActor) const;

  // A target that nobody is after is dropped at the next physics step.
  void AddTarget(Handle<ActorBase> actor);
  void RemoveTarget(int idActor);
  void ClearAllTargets() { _targets.Clear(); }
  void AddTargeter(int idActorTargeter, int idActorTarget, float score);
  // NO_ID stands for whichever target the member has.
  void RemoveTargeter(int idActorTargeter, int idActorTarget = ActorBase::NO_ID);
  // The first threat of the list that no other member is after, or else the first with room for one more; or NO_ID.
  virtual int IssueBestTargetFromCollection(const KnowledgeList& knowledgeList, int idActorMember);
  // A member is never made to give way to another with a higher score.
  bool ShouldWeKickLowPriorityTargeter(int /*idActorMember*/, int /*idActorTarget*/, float /*targetScore*/,
                                       bool /*bDoIt*/, bool /*bCheckNumTargeters*/) const {
    return false;
  }

 protected:
  static constexpr size_t _cDefaultCapacity = 15;
  static constexpr float _cMinTargetingTime = 1.5f;  // seconds for which a member keeps a target, whatever comes
  static constexpr float _cScoreKickThreashold = 500;

  void OnCreated() override;
  void OnDestroyed() override;
  void FixedTick() override;
  virtual void OnNumMembersChanged(int /*change*/) { UpdateMemberNumbers(); }

  // Null for a stranger.
  SquadMember* FindMember(int idActor) const;
  SquadTarget* FindTarget(int idActor) const;

 private:
  void UpdateMemberNumbers();
  void UpdateMemberVisibility();
  void RemoveInvalidSquadTargets();
  void RemoveInvalidSquadMembers();
  std::vector<int> MemberIds() const;
  int ChooseTarget(const KnowledgeList& knowledgeList, SquadMember& member);

  int _maxTargetersPerTarget = 15;  // when negative, every member

  OrderedMap<int, std::unique_ptr<SquadMember>> _members;
  OrderedMap<int, std::unique_ptr<SquadTarget>> _targets;
  std::vector<std::unique_ptr<SquadMember>> _membersUnused;
  std::vector<std::unique_ptr<SquadTarget>> _targetsUnused;
  std::vector<int> _deleteList;  // kept for its capacity
  int _numMembersTotal = 0;
  int _numMembersIndividual = 0;
  bool _anyMembersVisiblePart = false;
  bool _anyMembersVisibleFull = false;
  bool _allMembersVisiblePart = false;
  bool _allMembersVisibleFull = false;

  VELTO_REFLECT(SquadBase, Component, _maxTargetersPerTarget)
};
