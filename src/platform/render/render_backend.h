#pragma once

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
  virtual void ShowPicture() = 0;
};
