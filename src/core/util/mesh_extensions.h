#pragma once

#include "platform/geometry/shapes.h"
#include "platform/scene/scene_object.h"

class Camera;

// These cover the meshes on an object and on its active descendants, whether or not their renderers are enabled.
namespace Extensions {

inline constexpr int OWN_LAYER = -1;

// For this frame only, as if targ stood there; for every camera when none is given. A submesh without a material is
// left out.
void Draw(SceneObject& targ, const Matrix4& matrix, Handle<Camera> camera = nullptr, int layer = OWN_LAYER);
void Draw(SceneObject& targ, const Transform& transform, Handle<Camera> camera = nullptr, int layer = OWN_LAYER);
void Draw(SceneObject& targ, Vector3 position, Quaternion rotation, Vector3 scale, Handle<Camera> camera = nullptr,
          int layer = OWN_LAYER);

// In targ's own space, and always around its origin too.
Bounds GetLocalMeshBounds(SceneObject& targ);

}  // namespace Extensions
