#include "navigation/navigation_types.h"

#include "math/math_types.h"

void RegisterNavigationTypes() { RegisterMathTypes(); }
