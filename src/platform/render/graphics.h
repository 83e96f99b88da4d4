#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "platform/base/handle.h"
#include "platform/geometry/color.h"

class Camera;
class Material;
class Mesh;
class Texture;
struct TriangleBatch;

// Drawing that belongs to no component, and the picture itself. All of it is safe in a headless run.
namespace Graphics {

// Whether this frame will be drawn. When not, there is no need to build geometry for it.
bool IsDrawing();
// Lets a long automated run skip the drawing of frames; everything else goes on as before.
void SetSkipsDrawing(bool skipsDrawing);

struct MeshRequest {
  std::shared_ptr<const Mesh> mesh;
  int submesh = 0;
  std::shared_ptr<const Material> material;
  Matrix4 toWorld{};
  int layer = 0;
  Handle<Camera> camera{};  // none for every camera
};
// For this frame only.
void DrawMesh(MeshRequest request);

// For this frame only, over what all cameras drew and over earlier calls. In screen pixels from the bottom left.
void DrawOverlay(const TriangleBatch& batch);
// For a loop that holds the frames up: shows just these, like overlays, at once.
void ShowAlone(std::span<const TriangleBatch> batches, Color background);

// What the camera sees now, running or not, in a picture of the screen's size. Null in a headless run. Its pixels stay
// on the graphics device, for drawing, until they are asked for.
std::shared_ptr<Texture> Capture(Camera& camera);
// The picture that was last drawn. Null in a headless run.
std::shared_ptr<Texture> ReadScreen();
// The same as a PNG file. False, with an error logged, when it cannot be had or written.
bool SaveScreen(const std::string& path);

// While the game is paused, what the cameras below the depth see cannot change, as under a screen that paused it: the
// picture that they drew in the first frame is kept and begins the later frames in their place. They draw again once
// the game runs, the window changes size or those cameras change or move, and for good once the hold is let go. The
// first camera above them must clear the depth, which is not kept.
void HoldBelow(float depth);
void ReleaseHold();

// Lets the graphics device free its copy of a texture that is no longer shown, such as a hidden screen's, after this
// frame unless the frame draws it. It comes back when next drawn. Nothing happens in a headless run.
void Release(const Texture& texture);

struct Statistics {
  int triangles = 0;
  int drawCalls = 0;
  size_t textureBytes = 0;  // what the graphics device holds for textures at the end of the frame
};
// Of the last frame that was drawn.
Statistics LastFrame();

}  // namespace Graphics
