#pragma once

#include <vector>

#include "platform/geometry/vector.h"

namespace VeltoPhysics {

// Finds the closest points of the convex hulls of two small point sets. Whoever owns one reuses it, so that it stops
// allocating. It never returns to a point that it has dropped, which bounds its work but makes it inexact: the answer
// depends on the order of the points, and now and then is a small gap between hulls that overlap.
class Gjk2dSolver {
 public:
  // Each point is the weighted sum of the input points that are listed for it.
  struct Result {
    std::vector<int> _vertexIndicesA;
    std::vector<float> _vertexWeightsA;
    std::vector<int> _vertexIndicesB;
    std::vector<float> _vertexWeightsB;
    Vector2 _pointA;
    Vector2 _pointB;
  };

  Gjk2dSolver();

  // Forgets the points, but not the result.
  void Reset();
  void AddVertexA(Vector2 vert) { _verticesA.push_back(vert); }
  void AddVertexB(Vector2 vert) { _verticesB.push_back(vert); }
  void Solve();

  const Result& LastResult() const { return _result; }
  Vector2 ResultPointA() const { return _result._pointA; }
  Vector2 ResultPointB() const { return _result._pointB; }

  // The weights of the corners that give the point of a segment, or of a triangle, that is closest to p.
  static Vector2 ClosestPoint2(Vector2 a, Vector2 b, Vector2 p);
  static Vector3 ClosestPoint3(Vector2 a, Vector2 b, Vector2 c, Vector2 p);

 private:
  // A point of A less a point of B.
  struct MinkVertex {
    Vector2 _pos;
    int _indexA = 0;
    int _indexB = 0;
    float _weight = 0;
  };

  void PreSolve();
  // False when the simplex has no size that a step exists for.
  bool WeighSimplex();
  void ClosestPointToOrigin1();
  void ClosestPointToOrigin2();
  void ClosestPointToOrigin3();
  // Whether to go round again.
  bool UpdateSimplex();
  void ComputeResult();

  std::vector<Vector2> _verticesA;
  std::vector<Vector2> _verticesB;
  std::vector<MinkVertex> _cleanVertices;    // not tried yet
  std::vector<MinkVertex> _simplexVertices;  // in the order in which they joined
  Result _result;
};

}  // namespace VeltoPhysics
