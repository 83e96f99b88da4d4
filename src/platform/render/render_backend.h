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

  // Begins it cleared to the background or, where asked and a picture of this size was kept, with that picture. Says
  // whether it began with the kept one.
  virtual bool BeginPicture(Color background, bool isFromKept) = 0;
  // Clears as the camera says, if there is one, and draws the finished list.
  virtual void Draw(const DrawList& list, const Camera* camera) = 0;
  virtual void FinishPicture() = 0;
  // Keeps what the picture holds so far for later pictures to begin with. False where the device cannot.
  virtual bool KeepPicture() = 0;
  virtual void ForgetKeptPicture() = 0;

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
