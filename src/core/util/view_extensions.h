#pragma once

#include "platform/base/handle.h"
#include "platform/geometry/shapes.h"

class Camera;
class Widget;

// What a camera sees. Borders and padding are shares of its picture's width and height.
namespace Extensions {

// In front of the camera, and strictly inside its picture once that is shrunk by the border or grown by the padding.
bool IsPointInFrustrum(const Camera& targ, Vector3 point, float normBorder = 0);
bool IsInView(const Camera& targ, Vector3 worldPoint, float normPadding = 0);
// The screen's edges count, and so does a point behind the camera that projects onto it. False without a camera.
bool IsOnScreen(Vector3 worldPos, Handle<Camera> camera);

bool AreBoundsInView(const Camera& targ, const Bounds& bounds);
// X and Y are pixels, and Z is the distance in front of the camera.
Bounds WorldToScreenBounds(const Camera& cam, const Bounds& bounds);

// In pixels from the bottom left, whatever the flag says.
Rect GetScreenSpaceRect(const Widget& rt, bool isZeroBottom = true);

}  // namespace Extensions
