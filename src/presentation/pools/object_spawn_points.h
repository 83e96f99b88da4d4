#pragma once

#include <optional>

#include "presentation/pools/object_spawner.h"

class PointList;
class PolyArea;

namespace VeltoEngine {

// Chooses where a spawner puts its objects. When it has no points or no area to choose from, that is its own position.
class ObjectSpawnPoints : public Component, public ObjectSpawner::ISpawnPoints {
 public:
  enum class EType { SELF, POINTS, AREAS };
  VELTO_NESTED_ENUM(EType, SELF, POINTS, AREAS)

  Vector3 ChooseSpawnPoint();
  bool ChooseSpawnPoint(Vector3& position) override;
  // An index, drawn by size, or -1. The sizes are added up only the first time.
  int ChooseSpawnArea();
  float CalculateTotalSpawnArea() const;

 private:
  Vector3 NextPointInTurn();

  EType _type = EType::SELF;
  bool _isSequential = false;  // points are taken in turn, not at random
  Handle<PointList> _spawnPoints;
  std::vector<Handle<PolyArea>> _spawnAreas;

  int _lastSpawnPoint = -1;
  std::optional<float> _totalSpawnArea;

  VELTO_REFLECT(ObjectSpawnPoints, Component, _type, _isSequential, _spawnPoints, _spawnAreas)
};

}  // namespace VeltoEngine
