/*
 * Makes the camera components known to the type registry in one call; a new one needs its header
 * and its name here.
 */
#include "presentation/cameras/cameras_types.h"

#include "platform/reflect/type_of.h"
#include "presentation/cameras/simple_camera.h"
#include "presentation/cameras/simple_distance_cam.h"
#include "presentation/cameras/simple_offset_cam.h"
#include "presentation/cameras/simple_rotate.h"
#include "presentation/cameras/simple_rotate_z.h"

void RegisterCamerasTypes() {
  Types::Register<SimpleCamera, SimpleDistanceCam, SimpleOffsetCam, SimpleRotate, SimpleRotateZ>();
}
