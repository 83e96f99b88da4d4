#pragma once

#include <memory>

#include "platform/engine/device.h"
#include "platform/geometry/vector.h"

class Engine;
struct SDL_Window;

// The window and its OpenGL ES 3 context, which is current for as long as the window lives. It reports the player's
// input, its size, focus and minimising to the engine that owns it. An offscreen one is the same without a display.
class Window : public Device {
 public:
  // Raises an Error that a player can understand when there is no display or no OpenGL ES 3.
  explicit Window(Engine& engine);

  void PollEvents() override;
  // Waits for that many refreshes of the display.
  void SwapBuffers(int refreshes);

 private:
  struct VideoSystem {
    explicit VideoSystem(bool isOffscreen);
    ~VideoSystem();
  };

  void Open();
  void ShowIcon();
  void DescribeHost() const;
  void HandleWindowEvent(int event);
  void ReportSize();
  void FollowWishToStayAwake();

  Engine& _engine;
  VideoSystem _videoSystem;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  Vector2 _reportedSize;  // in the units of the mouse's events
  int _swapInterval = -1;
  bool _keepsScreenAwake = false;
};
