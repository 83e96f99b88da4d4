/*
 * Builds a flat wall on waking and hangs it on the follower as a child, so that it travels along
 * the path with it.
 */
#include "math/paths/path_character_follower.h"

#include "platform/collision/mesh_collider.h"
#include "platform/engine/application.h"
#include "platform/render/mesh_renderer.h"

namespace {

std::shared_ptr<Mesh> MakeWall(float width, float height) {
  const float x = width / 2, y = height / 2;
  MeshData wall;
  wall.positions = {{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}};
  // Corners 1 and 3 are the shared diagonal. Both triangles wind the same way, so their normals
  // agree.
  wall.submeshes = {{0, 3, 1, 1, 3, 2}};
  wall.CalculateNormals();
  return std::make_shared<Mesh>(std::move(wall));
}

void ShowInRed(SceneObject& object, std::shared_ptr<Mesh> mesh) {
  auto material = std::make_shared<Material>();
  material->SetMainColor(Colors::RED);
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.SetSharedMesh(std::move(mesh));
  renderer.SetSharedMaterial(std::move(material));
}

}  // namespace

void PathCharacterFollower::OnCreated() {
  PathFollower::OnCreated();
  SceneObject& blocker = SceneObject::Create("PathBackBlocker");
  blocker.SetParent(Owner());
  // Local to the follower, so the wall stays ahead of it when it turns.
  blocker.SetLocalPosition(Math::FORWARD * BLOCKER_DIST_FORWARD);
  blocker.SetLayer(Layers::Find("PlayerOnly"));

  const std::shared_ptr<Mesh> wall = MakeWall(WIDTH, HEIGHT);
  blocker.AddComponent<MeshCollider>().SetSharedMesh(wall);
  if (Application::IsEditor()) ShowInRed(blocker, wall);
}
