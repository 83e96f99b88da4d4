#pragma once

#include <string>

// Writes an MP4 file of 100 by 50 pixels, two seconds long. The top half is red for the first second and green for the
// other, the bottom half is blue, and the sound, at half of full scale, steps from 440 Hz to 880 Hz with the colour.
void MakeMovie(const std::string& path, bool hasSound = true);
