#pragma once

#include <cstddef>
#include <memory>

#include "platform/geometry/color.h"

class Camera;
class DrawList;
class Texture;

// The graphics device. It draws into a picture of the display's size, which stays until the next one is finished.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  virtual void BeginPicture(Color background) = 0;
  // Clears as the camera says, if there is one, and draws the finished list.
  virtual void Draw(const DrawList& list, const Camera* camera) = 0;
  virtual void FinishPicture() = 0;

  virtual std::shared_ptr<Texture> ReadPicture() = 0;
  // The same as a texture for drawing, which keeps its pixels on the device until they are read.
  virtual std::shared_ptr<Texture> CapturePicture() = 0;
  virtual void ShowPicture() = 0;

  // Frees the device's copy of a texture once the picture is finished, unless it was drawn in it. It is uploaded
  // again when it is next drawn.
  virtual void Release(const Texture& texture) = 0;
  // What the device holds for textures, in bytes.
  virtual size_t TextureBytes() const = 0;
};
