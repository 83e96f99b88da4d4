#include "math/math_types.h"

#include "core/core_types.h"

void RegisterMathTypes() { RegisterCoreTypes(); }
