#include "presentation/scene/scene_types.h"

#include "platform/reflect/type_of.h"
#include "platform/render/camera.h"
#include "presentation/scene/always_face_camera.h"
#include "presentation/scene/animation_offsetter.h"
#include "presentation/scene/cam_bookmark_gizmo.h"
#include "presentation/scene/label_3d.h"

void RegisterSceneTypes() { Types::Register<AlwaysFaceCamera, AnimationOffsetter, CamBookmarkGizmo, Label3d>(); }
