#pragma once

// A part of the platform that does work at fixed points of the frame: the window, the renderer, the sound output.
// The engine owns its devices, calls them in the order they were added, and destroys them last of all, newest first.
class Device {
 public:
  Device() = default;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  virtual ~Device() = default;

  // Report to InputState and the engine here.
  virtual void PollEvents() {}
  // Input is ready, and no component has had a step yet.
  virtual void AfterInput() {}
  virtual void AfterFixedStep() {}
  // The scene has settled for this frame.
  virtual void BeforeDraw() {}
  virtual void Draw() {}
  virtual void Present() {}

  virtual void OnPauseChanged(bool /*isPaused*/) {}
};
