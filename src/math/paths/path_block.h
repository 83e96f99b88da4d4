#pragma once

#include "core/util/poolable_object.h"
#include "math/paths/bezier_interfaces.h"

class BezierCurveManager;
class GeneratedPath;

// One piece of a GeneratedPath: the curve of the BezierCurveManager on the same object, which must have its distance
// calculations enabled. Progress runs from 0 at its first waypoint to 1 at its last.
class PathBlock : public PoolableObject {
 public:
  static constexpr int NOT_ON_PATH = -999;

  // None for a curve without waypoints.
  Handle<IBezierWaypoint> _startWaypoint() const;
  Handle<IBezierWaypoint> _endWaypoint() const;
  float _pLength() const;
  // How the curve faces where it starts, in the block's own space, and where it ends, in the scene's.
  Quaternion _pLocalStartRotation() const;
  Quaternion _pGlobalEndRotation() const;

  Vector3 GetPos(float normProgress, bool ignoreY) const;
  Vector3 GetAngles(float normProgress, bool ignoreY) const;
  // Measured along the straight line from start to end; 0 when those are one place.
  float GetBlockProgress(Vector3 pos) const;

  int _pIndex() const { return _index; }
  // 0 for the last block.
  int _pIndexFromEnd() const;

  virtual void OnEntered() {}

 protected:
  void OnCreated() override;

 private:
  friend class GeneratedPath;

  Vector3 StartPosition() const;
  Vector3 EndPosition() const;

  Handle<GeneratedPath> _path;
  int _index = NOT_ON_PATH;
  Handle<BezierCurveManager> _bezierCurve;
  float _simpleLength = 0;

  VELTO_REFLECT(PathBlock, PoolableObject)
};
