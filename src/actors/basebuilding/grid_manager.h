#pragma once

#include <vector>

#include "math/point.h"
#include "platform/base/run_local.h"
#include "platform/scene/component.h"

// The points on which buildings stand, spread between two corner objects at height 0. Columns run along x from the
// top-left corner, and rows along z towards it. Without both corners every answer is zero.
class GridManager : public Component {
 public:
  // Also finds one that has yet to wake.
  static Handle<GridManager> Instance();

  void setGridPositions();
  // Works the positions out if need be, and says whether there are any.
  bool checkGridInitialised();

  bool Exists(int x, int z) const { return x >= 0 && x < _numColumns && z >= 0 && z < _numRows; }
  // Only the index is clamped, so a column past the last runs on into the next row.
  Vector3 getWorldPosition(int x, int y);
  Vector3 getWorldPosition(Point pos) { return getWorldPosition(pos.x, pos.y); }

  Point getPointOfGridPosNearest(Vector3 worldPos);
  Point getNearestGridIndiciesToWorldPos(Vector3 worldPos) { return getPointOfGridPosNearest(worldPos); }
  int getIndexOfGridPosNearest(Vector3 worldPos);
  Vector3 getNearestGridPositionToWorldPos(Vector3 worldPos) {
    return getWorldPosition(getPointOfGridPosNearest(worldPos));
  }

  Handle<SceneObject> topLeft;
  Handle<SceneObject> bottomRight;
  int _numColumns = 10;
  int _numRows = 10;

 protected:
  void OnCreated() override { *_instance = this; }
  void OnFirstFrame() override { checkGridInitialised(); }
  void OnDrawGizmos() override;

 private:
  int IndexOf(Point point) const;

  static inline RunLocal<Handle<GridManager>> _instance;

  float _gizmoSphereRadius = 0.2f;
  bool _doShowGizmos = false;

  std::vector<Vector3> _gridPositions;  // row by row
  float xSeg = 0;                       // between columns
  float ySeg = 0;                       // between rows

  VELTO_REFLECT(GridManager, Component, topLeft, bottomRight, _numColumns, _numRows, _gizmoSphereRadius, _doShowGizmos)
};
