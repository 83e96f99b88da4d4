#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/geometry/vector.h"

// A WAV file of a sine at half of full scale.
std::string MakeTone(float hertz, double seconds, int channels = 1);

// What the run's loopback output has mixed since it was last taken.
std::vector<Vector2> TakeMix();

// The amplitude of one frequency in a mix, on the left and on the right.
Vector2 LevelOf(float hertz, std::span<const Vector2> mix);
