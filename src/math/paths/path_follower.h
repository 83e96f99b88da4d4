#pragma once

#include "math/paths/generated_path.h"

// Keeps its object at a place on a GeneratedPath. It moves only when told to, and stays put where there is no block.
class PathFollower : public Component {
 public:
  virtual void Move(float distance);

  virtual Handle<GeneratedPath> _pPath() const { return _path; }
  virtual void _pPath(Handle<GeneratedPath> path);

  int _pBlockIndex() const { return _blockIndex; }
  float _pBlockProgress() const { return _blockProgress; }
  void SetPos(int blockIndex, float blockProgress);
  // 2.25 is a quarter of the way along block 2.
  void SetPos(float pathProgress);
  void UpdatePos();

  bool _rotateToCurve = true;
  bool fixedAngleX = false;  // no pitch

 private:
  int _blockIndex = 0;
  float _blockProgress = 0;
  Handle<GeneratedPath> _path;

  VELTO_REFLECT(PathFollower, Component, _rotateToCurve, fixedAngleX, _path, Move)
};
