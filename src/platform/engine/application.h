#pragma once

#include "platform/geometry/shapes.h"

// The running program, as game code sees it.
namespace Application {

// The run ends after this frame.
void Quit();
bool IsQuitRequested();

// False once the run has begun to end.
bool IsPlaying();
// Editor mode draws gizmos, and lets a held F12 count as three fingers.
bool IsEditor();
// Asks for extra log lines; on in editor mode.
bool IsDevelopmentBuild();

// -1, the default, follows the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

bool KeepsScreenAwake();
void SetKeepsScreenAwake(bool keepsAwake);

}  // namespace Application

// The picture's size in pixels. It can change between any two frames.
namespace Display {

int Width();
int Height();
inline Vector2 Size() { return {Width(), Height()}; }
inline Rect Area() { return Rect::FromCorners({}, Size()); }

}  // namespace Display
