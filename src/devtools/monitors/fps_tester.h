#pragma once

#include "platform/scene/component.h"

// A load test: it keeps adding copies of a template at random points in a box, for as long as the frame rate holds up.
class FPSTester : public Component {
 public:
  Handle<SceneObject> prefab;
  Handle<SceneObject> topRightBackSpawnPos;
  Handle<SceneObject> bottomLeftFrontSpawnPos;
  float spawnInterval = 0.5f;  // seconds of real time

  int numSpawns = 0;

 protected:
  void Tick() override;
  void OnDrawGizmos() override;

 private:
  Vector3 RandomSpawnPoint() const;

  int lastSpawn = 0;  // the interval in which it was

  VELTO_REFLECT(FPSTester, Component, prefab, topRightBackSpawnPos, bottomLeftFrontSpawnPos, spawnInterval)
};
