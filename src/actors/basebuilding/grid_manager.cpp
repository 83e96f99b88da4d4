/*
 * Turns two corner objects into a list of evenly spaced points, and converts between world
 * positions, column and row pairs and indexes into that list. The list is built when first needed
 * and then kept, so a moved corner counts only after another setGridPositions.
 */
#include "actors/basebuilding/grid_manager.h"

#include <algorithm>

#include "platform/render/gizmos.h"
#include "platform/scene/scene.h"

namespace {

// Both ends get a point: 10 points over a length of 18 are 2 apart.
float Spacing(float length, int count) { return count > 1 ? length / static_cast<float>(count - 1) : 0; }

int NearestIndex(float offset, float spacing, int count) {
  // A single column or row has spacing 0, which must not be divided by. With spacing 2 and 10
  // points, offset 6.8 gives index 3, and 25 is clamped to 9.
  return spacing == 0 ? 0 : Math::Clamp(Math::RoundToInt(offset / spacing), 0, count - 1);
}

}  // namespace

Handle<GridManager> GridManager::Instance() {
  if (!*_instance) *_instance = Scene::Find<GridManager>();
  return *_instance;
}

void GridManager::setGridPositions() {
  if (!topLeft || !bottomRight) return;
  const Vector3 first{topLeft->Position().x, 0, bottomRight->Position().z};
  xSeg = Spacing(bottomRight->Position().x - first.x, _numColumns);
  ySeg = Spacing(topLeft->Position().z - first.z, _numRows);
  _gridPositions.clear();
  for (int row = 0; row < _numRows; ++row) {
    for (int column = 0; column < _numColumns; ++column) {
      _gridPositions.push_back(first + Vector3(xSeg, 0, ySeg) * Vector3(column, 0, row));
    }
  }
}

bool GridManager::checkGridInitialised() {
  if (_gridPositions.empty()) setGridPositions();
  return !_gridPositions.empty();
}

Vector3 GridManager::getWorldPosition(int x, int y) {
  return checkGridInitialised() ? _gridPositions[IndexOf({x, y})] : Math::ZERO;
}

Point GridManager::getPointOfGridPosNearest(Vector3 worldPos) {
  if (!checkGridInitialised()) return {};
  const Vector3 offset = worldPos - _gridPositions.front();
  return {NearestIndex(offset.x, xSeg, _numColumns), NearestIndex(offset.z, ySeg, _numRows)};
}

int GridManager::getIndexOfGridPosNearest(Vector3 worldPos) {
  return checkGridInitialised() ? IndexOf(getPointOfGridPosNearest(worldPos)) : 0;
}

void GridManager::OnDrawGizmos() {
  if (!_doShowGizmos || !topLeft || !bottomRight || !checkGridInitialised()) return;
  for (const Vector3& position : _gridPositions) Gizmos::DrawSphere(position, _gizmoSphereRadius);
}

int GridManager::IndexOf(Point point) const {
  // In a grid 10 wide, column 3 of row 2 is index 23. The clamp needs a list that is not empty, so
  // both callers check the grid first.
  const int64_t index = point.x + int64_t{point.y} * _numColumns;
  return static_cast<int>(std::clamp<int64_t>(index, 0, std::ssize(_gridPositions) - 1));
}
