/*
 * Turns a block index and a progress within that block into the owner's position and, if asked,
 * its rotation. Move and the setters change the stored place or path first and then let UpdatePos
 * apply it.
 */
#include "math/paths/path_follower.h"

void PathFollower::Move(float distance) {
  if (const Handle<GeneratedPath> path = _pPath()) path->IncDist(_blockProgress, _blockIndex, distance);
  UpdatePos();
}

void PathFollower::_pPath(Handle<GeneratedPath> path) {
  _path = path;
  UpdatePos();
}

void PathFollower::SetPos(int blockIndex, float blockProgress) {
  _blockIndex = blockIndex;
  _blockProgress = blockProgress;
  UpdatePos();
}

void PathFollower::SetPos(float pathProgress) {
  SetPos(Math::TruncateToInt(pathProgress), std::fmod(pathProgress, 1.0f));
}

void PathFollower::UpdatePos() {
  const Handle<GeneratedPath> path = _pPath();
  // The stored place is kept, so a path that is set later takes it up.
  if (!path || !path->GetBlockByIndex(_blockIndex)) return;
  Owner().SetPosition(path->GetPos(_blockIndex, _blockProgress));
  if (_rotateToCurve) Owner().SetEulerAngles(path->GetAngles(_blockIndex, _blockProgress, fixedAngleX));
}
