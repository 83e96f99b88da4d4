/*
 * Finds the camera and the text mesh once on creation, then turns and rescales the label in each
 * Tick, as long as there is a camera.
 */
#include "presentation/scene/label_3d.h"

#include "platform/font/text_mesh.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace {

constexpr float SHARE_OF_HALF_THE_VIEW = 0.05f;
// Its forward axis points at the viewer, who would otherwise read it from behind.
constexpr Vector3 MIRRORED{-1, 1, 1};

}  // namespace

void Label3d::text(const std::string& value) { textMesh->SetText(value); }
void Label3d::color(Color value) { textMesh->SetTextColor(value); }

void Label3d::OnCreated() {
  camera = Scene::Find<Camera>();
  textMesh = GetComponent<TextMesh>();
}

void Label3d::Tick() {
  if (!camera) return;
  const Vector3 eye = camera->Owner().Position();
  Owner().LookAt(eye);
  // Half the extent of the view at the label's distance. With a field of view of 60 degrees and a
  // distance of 10 it is about 5.77, which gives a scale of about 0.29 at size 1.
  const float halfView =
      glm::distance(eye, Owner().Position()) * std::tan(camera->FieldOfView() * Math::DEG_TO_RAD / 2);
  Owner().SetLocalScale(MIRRORED * (halfView * SHARE_OF_HALF_THE_VIEW * size));
}
