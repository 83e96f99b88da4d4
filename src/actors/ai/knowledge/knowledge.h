#pragma once

#include <any>
#include <compare>
#include <limits>
#include <memory>
#include <vector>

#include "actors/ai/knowledge/senses.h"
#include "platform/geometry/vector.h"

// What one actor remembers of another. Its knowledge system owns it, and reuses it once it is forgotten.
// Records are equal by id, and the greater threat is the lesser record, so that sorting puts it first.
class Knowledge {
 public:
  Knowledge(int idKnowledge, int idActorOwner) : _idKnowledge(idKnowledge), _idActorOwner(idActorOwner) {}

  void Reset() { *this = Knowledge(_idKnowledge, _idActorOwner); }

  bool operator==(const Knowledge& other) const { return _idKnowledge == other._idKnowledge; }
  std::weak_ordering operator<=>(const Knowledge& other) const;
  bool Equals(const std::any& other) const;
  // -1, 0 or 1. Anything but a record is logged, and gives -1.
  int CompareTo(const std::any& other) const;
  int GetHashCode() const { return _idKnowledge; }

  int _idKnowledge;
  int _idActorOwner;
  int _idActorTarget = -1;
  int _projectData = -1;  // for a game's own use
  bool _hasUpdated = false;
  bool _isDummyTarget = false;
  bool _isPlayer = false;
  float _age = 0;  // seconds since the target was last sensed
  float _threatValue = 0;
  float _distanceSqrd = std::numeric_limits<float>::infinity();
  float _lifeTime = -1;  // the age at which it is forgotten; -1 for never
  KnowledgeSystem::SENSE _senseType = KnowledgeSystem::SENSE::INVALID;
  // Both are zero until the first refresh.
  Vector3 _position;
  Vector3 _direction;
};

// Records keep their addresses as they are sorted and moved between lists.
using KnowledgeList = std::vector<std::unique_ptr<Knowledge>>;
