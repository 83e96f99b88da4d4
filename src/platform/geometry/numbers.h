#pragma once

#include "platform/geometry/vector.h"

// A value whose meaning is settled by where it is used, such as that of a keyframe. Scenes write it as a number, a
// flag, a list of up to four numbers or a colour. A single number fills all four places.
struct Numbers {
  Vector4 values;
  int count = 1;
};
