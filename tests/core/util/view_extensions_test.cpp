/*
 * Checks the view helpers against positions and pixels worked out from one orthographic camera at
 * the origin, looking along +z. The point and box tests need no rendering. The mesh test builds a
 * small hierarchy, measures it, then draws it from a callback that runs before the camera renders.
 */
#include "core/util/view_extensions.h"

#include "core/util/mesh_extensions.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "support/picture_test.h"

using namespace Extensions;

namespace {

// Through a camera that sees 8 by 6 units, at 40 pixels to the unit.
class ViewExtensionsTest : public PictureTest {
 protected:
  ViewExtensionsTest() {
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(3);
  }

  // A red square of one unit that faces the camera, with a second submesh that has no material.
  static SceneObject& AddSquare(SceneObject& parent, Vector3 position) {
    MeshData data;
    data.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    data.submeshes = {{0, 1, 2, 0, 2, 3}, {0, 1, 2}};
    auto material = std::make_shared<Material>(*Shader::Find("Unlit"));
    material->SetMainColor(Colors::RED);

    SceneObject& object = SceneObject::Create("Square", parent);
    object.SetLocalPosition(position);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMesh(std::make_shared<Mesh>(std::move(data)));
    renderer.SetSharedMaterial(std::move(material));
    return object;
  }

  // Initialised before the constructor's body runs, so the body can already use it.
  Handle<Camera> camera = Add<Camera>();
};

TEST_F(ViewExtensionsTest, PointsAreTestedAgainstTheBorderThePaddingOrTheScreen) {
  const Vector3 nearEdge(3.6f, 0, 5), onEdge(4, 0, 5), behind(0, 0, -5);
  EXPECT_TRUE(IsPointInFrustrum(*camera, nearEdge));
  // Padding is a share of the view: x = 3.6 lies at 0.5 + 3.6 / 8 = 0.95, beyond 1 - 0.1.
  EXPECT_FALSE(IsPointInFrustrum(*camera, nearEdge, 0.1f));
  EXPECT_FALSE(IsInView(*camera, onEdge));
  EXPECT_TRUE(IsInView(*camera, onEdge, 0.1f));
  EXPECT_FALSE(IsInView(*camera, behind));
  // The screen test includes its border and ignores depth, unlike IsInView.
  EXPECT_TRUE(IsOnScreen(onEdge, camera) && IsOnScreen(behind, camera));
  EXPECT_FALSE(IsOnScreen({0, 3.1f, 5}, camera) || IsOnScreen(nearEdge, nullptr));
}

TEST_F(ViewExtensionsTest, BoxesAreProjectedAndCulled) {
  // Centre and half extents, so x runs from 3 to 7 across the border at 4; in pixels, 160 + 40 * 3
  // = 280 to 440.
  const Bounds straddling{{5, 0, 5}, {2, 1, 1}};
  EXPECT_TRUE(AreBoundsInView(*camera, straddling));
  EXPECT_FALSE(AreBoundsInView(*camera, {{7, 0, 5}, {2, 1, 1}}));
  EXPECT_THAT(WorldToScreenBounds(*camera, straddling).Min(), IsNear(Vector3(280, 80, 4)));
  EXPECT_THAT(WorldToScreenBounds(*camera, straddling).Max(), IsNear(Vector3(440, 160, 6)));
}

TEST_F(ViewExtensionsTest, ActiveMeshesAreMeasuredAndDrawnRelativeToTheirRoot) {
  SceneObject& root = SceneObject::Create("Root");
  root.SetPose({100, 0, 0}, Math::Euler(0, 70, 0));
  // Disabled, so it is still measured, but any red pixels come from Draw alone.
  AddSquare(root, {1, 1, 0}).GetComponent<MeshRenderer>()->SetEnabled(false);
  AddSquare(root, {-2, -2, 0}).SetActive(false);
  // The root's own origin counts, as the square starts at (1, 1, 0); the inactive one would have
  // pulled this to -2.
  EXPECT_THAT(GetLocalMeshBounds(root).Min(), IsNear(Math::ZERO));
  EXPECT_THAT(GetLocalMeshBounds(root).Max(), IsNear(Vector3(2, 2, 0)));

  const EventToken drawing = camera->OnBeforeRender().Add([&] { Draw(root, {1, 0, 5}, Math::IDENTITY, Math::ONE); });
  Look();
  // The square covers x 2 to 3 and y 1 to 2, so its centre is at 160 + 40 * 2.5 = 260 and 120 + 40
  // * 1.5 = 180.
  EXPECT_THAT(At({260, 180}), LooksLike(Colors::RED));
  EXPECT_EQ(CountPixels(Colors::RED), 40 * 40);
  camera->OnBeforeRender().Remove(drawing);
  Look();
  EXPECT_EQ(CountPixels(Colors::RED), 0);
}

}  // namespace
