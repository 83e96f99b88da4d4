/*
 * Picks a position from a list of points, at random or in turn, or from areas weighted by their
 * size.
 */
#include "presentation/pools/object_spawn_points.h"

#include "math/polygons/point_list.h"
#include "math/polygons/poly_area.h"
#include "platform/geometry/random.h"

namespace VeltoEngine {

Vector3 ObjectSpawnPoints::ChooseSpawnPoint() {
  if (_type == EType::AREAS) {
    if (const int area = ChooseSpawnArea(); area >= 0) return _spawnAreas[area]->ChooseRandomPoint();
  } else if (_type == EType::POINTS && _spawnPoints) {
    return _isSequential ? NextPointInTurn() : _spawnPoints->ChooseRandomPoint();
  }
  return Owner().Position();
}

bool ObjectSpawnPoints::ChooseSpawnPoint(Vector3& position) {
  position = ChooseSpawnPoint();
  return true;
}

int ObjectSpawnPoints::ChooseSpawnArea() {
  if (!_totalSpawnArea) _totalSpawnArea = CalculateTotalSpawnArea();
  if (*_totalSpawnArea <= 0) return -1;

  // With areas of size 2 and 6 the total is 8: a draw of 1.5 stops at the first, while a draw of 5
  // passes the sum of 2 and stops at 8. A null area adds nothing to either sum.
  const float drawn = Random::Float(0, *_totalSpawnArea);
  float sum = 0;
  for (int i = 0; i < std::ssize(_spawnAreas); ++i) {
    if (!_spawnAreas[i]) continue;
    sum += _spawnAreas[i]->_pTotalArea();
    if (drawn <= sum) return i;
  }
  return -1;
}

float ObjectSpawnPoints::CalculateTotalSpawnArea() const {
  float total = 0;
  for (const Handle<PolyArea>& area : _spawnAreas) total += area ? area->_pTotalArea() : 0;
  return total;
}

Vector3 ObjectSpawnPoints::NextPointInTurn() {
  // An empty list has to leave here, because the modulo below would divide by zero.
  if (_spawnPoints->NumVertices() == 0) return Owner().Position();
  _lastSpawnPoint = (_lastSpawnPoint + 1) % _spawnPoints->NumVertices();
  return _spawnPoints->Vertices()[_lastSpawnPoint].ScenePos();
}

}  // namespace VeltoEngine
