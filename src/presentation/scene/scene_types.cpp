/*
 * Hands the component types of this folder to Types::Register in a single call. The list is kept
 * by hand, so a new component has to be included and named here as well, or this call does not
 * register it.
 */
#include "presentation/scene/scene_types.h"

#include "platform/reflect/type_of.h"
#include "platform/render/camera.h"
#include "presentation/scene/always_face_camera.h"
#include "presentation/scene/animation_offsetter.h"
#include "presentation/scene/auto_probe.h"
#include "presentation/scene/cam_bookmark_gizmo.h"
#include "presentation/scene/environment_switcher.h"
#include "presentation/scene/label_3d.h"
#include "presentation/scene/lightmap_sampler.h"
#include "presentation/scene/object_cull_area.h"
#include "presentation/scene/object_cull_list.h"
#include "presentation/scene/texture_atlaser.h"

void RegisterSceneTypes() {
  Types::Register<AlwaysFaceCamera, AnimationOffsetter, AutoProbe, CamBookmarkGizmo, EnvironmentSwitcher, Label3d,
                  LightmapSampler, ObjectCullArea, ObjectCullList, TextureAtlaser>();
}
