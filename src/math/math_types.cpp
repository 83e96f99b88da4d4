/*
 * Puts the path and polygon types into the type registry with one call, and has the core types
 * registered ahead of them, so a caller needs no separate call for those.
 */
#include "math/math_types.h"

#include "core/core_types.h"
#include "math/paths/bezier_control_point.h"
#include "math/paths/bezier_curve_manager.h"
#include "math/paths/bezier_waypoint.h"
#include "math/paths/path_block.h"
#include "math/paths/path_character_follower.h"
#include "math/polygons/point_list.h"
#include "math/polygons/poly_area.h"
#include "platform/reflect/type_of.h"

void RegisterMathTypes() {
  RegisterCoreTypes();
  Types::Register<LinePath, PointList, PolyArea>();
  Types::Register<BezierControlPoint, BezierCurveManager, BezierWaypoint>();
  Types::Register<GeneratedPath, PathBlock, PathCharacterFollower, PathFollower>();
}
