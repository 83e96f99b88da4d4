/*
 * Searches the differences between the points of two sets for the place in their hull nearest the
 * origin, since its distance from there is the gap between the sets. Solve seeds a simplex, weighs
 * its corners, drops those without weight and adds the untried point that lies furthest towards
 * the origin, until none helps. The final weights, carried back to the input points behind each
 * corner, give the two closest points. Reset belongs between two problems, because added points
 * pile up.
 */
#include "physics/collision/gjk_2d_solver.h"

#include <algorithm>

#include "platform/base/log.h"

namespace VeltoPhysics {
namespace {

constexpr size_t FULL_SIMPLEX = 3;
// Only a number that is none, or rounding on a sliver, fits no region.
constexpr std::string_view NO_REGION = "[Gjk2d] This shouldn't happen!";

// Several corners can share an input point, whose weights are then added up. Corners made from A's
// point 0 with weights 0.25 and 0.75 list it once, with weight 1.
void AddWeight(std::vector<int>& indices, std::vector<float>& weights, int index, float weight) {
  const auto found = std::ranges::find(indices, index);
  if (found != indices.end()) {
    weights[found - indices.begin()] += weight;
  } else {
    indices.push_back(index);
    weights.push_back(weight);
  }
}

Vector2 WeightedSum(const std::vector<Vector2>& points, const std::vector<int>& indices,
                    const std::vector<float>& weights) {
  Vector2 sum;
  for (size_t i = 0; i < indices.size(); ++i) sum += weights[i] * points[indices[i]];
  return sum;
}

}  // namespace

// A simplex has at most three corners, so none of these lists outgrows its reserve.
Gjk2dSolver::Gjk2dSolver() {
  _simplexVertices.reserve(FULL_SIMPLEX);
  for (auto* indices : {&_result._vertexIndicesA, &_result._vertexIndicesB}) indices->reserve(FULL_SIMPLEX);
  for (auto* weights : {&_result._vertexWeightsA, &_result._vertexWeightsB}) weights->reserve(FULL_SIMPLEX);
}

void Gjk2dSolver::Reset() {
  _verticesA.clear();
  _verticesB.clear();
}

void Gjk2dSolver::Solve() {
  PreSolve();
  // Each further round takes a point from the untried list, which is not refilled, so the loop
  // ends. If either set is empty there are no corners, and WeighSimplex stops it at once.
  while (WeighSimplex() && UpdateSimplex()) {
  }
  ComputeResult();
}

void Gjk2dSolver::PreSolve() {
  _cleanVertices.clear();
  _simplexVertices.clear();
  for (int a = 0; a < std::ssize(_verticesA); ++a) {
    for (int b = 0; b < std::ssize(_verticesB); ++b) {
      // The first three differences seed the simplex. Two points in each set give four, of which
      // only the pair (1, 1) is left to try.
      auto& list = _simplexVertices.size() < FULL_SIMPLEX ? _simplexVertices : _cleanVertices;
      list.push_back({_verticesA[a] - _verticesB[b], a, b});
    }
  }
  // AddWeight adds to what the lists hold, so they must start empty. Clearing them here and not in
  // Reset keeps the last result readable until the next Solve.
  _result._vertexIndicesA.clear();
  _result._vertexWeightsA.clear();
  _result._vertexIndicesB.clear();
  _result._vertexWeightsB.clear();
}

bool Gjk2dSolver::WeighSimplex() {
  switch (_simplexVertices.size()) {
    case 1: ClosestPointToOrigin1(); return true;
    case 2: ClosestPointToOrigin2(); return true;
    case 3: ClosestPointToOrigin3(); return true;
    default: Log::Warning(Format("[Gjk2d] Bad simplex vertex count: {}", _simplexVertices.size())); return false;
  }
}

void Gjk2dSolver::ClosestPointToOrigin1() { _simplexVertices[0]._weight = 1; }

void Gjk2dSolver::ClosestPointToOrigin2() {
  const Vector2 weights = ClosestPoint2(_simplexVertices[0]._pos, _simplexVertices[1]._pos, {0, 0});
  for (int i = 0; i < 2; ++i) _simplexVertices[i]._weight = weights[i];
}

void Gjk2dSolver::ClosestPointToOrigin3() {
  const Vector3 weights =
      ClosestPoint3(_simplexVertices[0]._pos, _simplexVertices[1]._pos, _simplexVertices[2]._pos, {0, 0});
  for (int i = 0; i < 3; ++i) _simplexVertices[i]._weight = weights[i];
}

bool Gjk2dSolver::UpdateSimplex() {
  // Written as a negation so that a weight that is not a number is dropped as well.
  std::erase_if(_simplexVertices, [](const MinkVertex& vertex) { return !(vertex._weight > 0); });
  if (_simplexVertices.size() == FULL_SIMPLEX) return false;  // it encloses the origin: the hulls overlap

  Vector2 closest;
  for (const MinkVertex& vertex : _simplexVertices) closest += vertex._weight * vertex._pos;

  auto best = _cleanVertices.end();
  // Only a point that projects less far than closest itself can bring the hull nearer. For closest
  // (2, 0) the bar is 4: (1, 5) scores 2 and passes, while (3, 0) scores 6 and does not. With the
  // origin on an edge the bar is 0, nothing scores less, and the search ends.
  float bestProjection = Math::SqrLength(closest);
  for (auto vertex = _cleanVertices.begin(); vertex != _cleanVertices.end(); ++vertex) {
    if (const float projection = glm::dot(vertex->_pos, closest); projection < bestProjection) {
      best = vertex;
      bestProjection = projection;
    }
  }
  if (best == _cleanVertices.end()) return false;

  _simplexVertices.push_back(*best);
  _cleanVertices.erase(best);
  return true;
}

void Gjk2dSolver::ComputeResult() {
  for (const MinkVertex& vertex : _simplexVertices) {
    AddWeight(_result._vertexIndicesA, _result._vertexWeightsA, vertex._indexA, vertex._weight);
    AddWeight(_result._vertexIndicesB, _result._vertexWeightsB, vertex._indexB, vertex._weight);
  }
  _result._pointA = WeightedSum(_verticesA, _result._vertexIndicesA, _result._vertexWeightsA);
  _result._pointB = WeightedSum(_verticesB, _result._vertexIndicesB, _result._vertexWeightsB);
}

Vector2 Gjk2dSolver::ClosestPoint2(Vector2 a, Vector2 b, Vector2 p) {
  const float u = glm::dot(p - b, a - b);
  const float v = glm::dot(p - a, b - a);
  // The sum u + v is the squared length of the segment. For a (0, 0), b (4, 0) and p (1, 2), u is
  // 12 and v is 4, which gives the weights 0.75 and 0.25 and the point (1, 0).
  if (u > 0 && v > 0) return {u / (u + v), 1 - u / (u + v)};
  // Equal ends make both products 0 and finish here, before anything is divided by 0.
  if (v <= 0) return {1, 0};
  if (u <= 0) return {0, 1};
  Log::Error(NO_REGION);
  return {0, 0};
}

Vector3 Gjk2dSolver::ClosestPoint3(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
  a -= p;
  b -= p;
  c -= p;
  const float aa = glm::dot(a, a), ab = glm::dot(a, b), ac = glm::dot(a, c);
  const float bb = glm::dot(b, b), bc = glm::dot(b, c), cc = glm::dot(c, c);

  // Each is positive while p is on that corner's side of the opposite edge.
  const float sideA = (bb - ab) * (cc - ac) - (bc - ac) * (bc - ab);
  const float sideB = (aa - ab) * (cc - bc) - (ac - ab) * (ac - bc);
  const float sideC = (aa - ac) * (bb - bc) - (ab - ac) * (ab - bc);
  // Each side value is the product of two signed areas, so the corners may run either way round.
  // For (0, 0), (4, 0), (0, 4) and p (1, 1) they are 128, 64 and 64, and the weights 0.5, 0.25 and
  // 0.25. A flat triangle gives zeros and goes on to the edges.
  if (sideA > 0 && sideB > 0 && sideC > 0) {
    const float sum = sideC + sideA + sideB;
    return {sideA / sum, sideB / sum, 1 - sideA / sum - sideB / sum};
  }

  // An edge is chosen when p projects between its ends and does not lie on the third corner's
  // side.
  if (bb - ab > 0 && aa - ab > 0 && sideC <= 0) {
    const float weightA = (bb - ab) / ((aa - ab) + (bb - ab));
    return {weightA, 1 - weightA, 0};
  }
  if (cc - bc > 0 && bb - bc > 0 && sideA <= 0) {
    const float weightB = (cc - bc) / ((bb - bc) + (cc - bc));
    return {0, weightB, 1 - weightB};
  }
  if (cc - ac > 0 && aa - ac > 0 && sideB <= 0) {
    const float weightC = (aa - ac) / ((aa - ac) + (cc - ac));
    return {1 - weightC, 0, weightC};
  }

  // A corner is chosen when p lies past it along both of its edges. Three equal corners pass here
  // too, with differences of 0.
  if (aa - ab <= 0 && aa - ac <= 0) return {1, 0, 0};
  if (bb - ab <= 0 && bb - bc <= 0) return {0, 1, 0};
  if (cc - ac <= 0 && cc - bc <= 0) return {0, 0, 1};
  Log::Error(NO_REGION);
  return {0, 0, 0};
}

}  // namespace VeltoPhysics
