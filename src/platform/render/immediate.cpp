/*
 * Collects the lines and triangles of a frame and empties them late. EndFrame only marks them as
 * spent; the next Draw or BeginFrame clears them, so they can still be read in between.
 */
#include "platform/render/immediate.h"

#include <utility>
#include <vector>

#include "platform/base/run_local.h"

namespace Immediate {
namespace {

struct Shapes {
  std::vector<Line> lines;
  std::vector<Triangle> triangles;
  bool areSpent = false;
};
RunLocal<Shapes> shapes;

Shapes& FreshShapes() {
  // Lowers the flag while reading it, so that only the first call after EndFrame clears.
  if (std::exchange(shapes->areSpent, false)) {
    shapes->lines.clear();
    shapes->triangles.clear();
  }
  return *shapes;
}

}  // namespace

void Draw(const Line& line) { FreshShapes().lines.push_back(line); }
void Draw(const Triangle& triangle) { FreshShapes().triangles.push_back(triangle); }
std::span<const Line> Lines() { return shapes->lines; }
std::span<const Triangle> Triangles() { return shapes->triangles; }
void BeginFrame() { FreshShapes(); }
void EndFrame() { shapes->areSpent = true; }

}  // namespace Immediate
