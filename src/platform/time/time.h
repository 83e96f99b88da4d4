#pragma once

// Seconds since the run began and since the previous frame. They stand still within a frame.
namespace Time {

// Game time, which follows the scale. In a fixed step the delta is the step's length.
float Now();
float Delta();

// Real time ignores the scale, and is above 0 from the first frame on. Its delta is the time that really passed, of
// which game time takes at most 1/3 s, so that a stall does not throw the game forward.
float RealNow();
float RealDelta();

// The first frame is 1.
int Frame();

// 0 pauses the game. A change shows in the next frame's delta.
float Scale();
void SetScale(float scale);

float FixedStep();
void SetFixedStep(float seconds);

}  // namespace Time
