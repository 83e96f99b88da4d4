/*
 * Edits the vertices and triangles of a collider and gives its shape as points in world space.
 * Vertices are added relative to the owner until TransformVertices fixes them in the world, and
 * _isVerticesTransformed says which of the two the list holds. ResetVertices, AddVertex and
 * TransformVertices all end in RefreshVertexBounds, which derives the offset and extents from the
 * list.
 */
#include "physics/collision/collider_2d.h"
#include "platform/base/log.h"

namespace VeltoPhysics {

bool Collider2d::IsVertexShape() const {
  using enum ColliderShape;
  return _shape == LineList || _shape == ConvexVertices || _shape == Triangles;
}

float Collider2d::VertexShapeRadius() const {
  if (_shape == ColliderShape::Sphere) return _extents.x;
  return IsVertexShape() ? _vertexShapeRadius : 0;
}

void Collider2d::VertexShapeRadius(float radius) {
  if (radius == _vertexShapeRadius) return;
  _vertexShapeRadius = radius;
  if (IsVertexShape()) RefreshVertexBounds();
}

void Collider2d::ResetVertices() {
  if (!IsVertexShape()) return Log::Error("[Collider2d] Attempting to reset vertices of non-vertex shape");
  _vertices.clear();
  // Triangles are indices into the vertices, so old ones would pick up whatever vertices are added
  // next.
  _triangles.clear();
  _isVerticesTransformed = false;
  RefreshVertexBounds();
}

void Collider2d::AddVertex(Vector2 vertex) {
  if (!IsVertexShape()) return Log::Error("[Collider2d] Attempting to add vertex to non-vertex shape");
  // One flag covers the whole list, so it cannot mix local and world vertices. ResetVertices
  // clears the flag.
  if (_isVerticesTransformed) {
    return Log::Error("[Collider2d] Attempting to add new vertex after existing vertices have been transformed");
  }
  _vertices.push_back(vertex);
  RefreshVertexBounds();
}

void Collider2d::TransformVertices() {
  if (!IsVertexShape()) return Log::Error("[Collider2d] Attempting to transform vertices of non-vertex shape");
  // A second pass would apply the owner's transform twice.
  if (_isVerticesTransformed || _vertices.empty()) return;
  RefreshCachedData();
  for (Vector2& vertex : _vertices) vertex = _cachedTransform.TransformPoint(vertex);
  _isVerticesTransformed = true;
  RefreshVertexBounds();
}

void Collider2d::RefreshVertexBounds() {
  Bounds2d box;
  if (!_vertices.empty()) {
    box.Reset();
    // With no radius, vertices (0, 0) and (4, 2) give the centre (2, 1) and the extents (2, 1),
    // which are half sizes.
    for (const Vector2& vertex : _vertices) box.AddPoint(vertex);
    box.AddPadding(_vertexShapeRadius);
  }
  SetOffsetExtents(box.Centre(), box.Extents(), true);
}

const std::vector<Vector2>* Collider2d::GetTransformedVertices(std::vector<Vector2>& vertexBuffer, bool isForceBuffer,
                                                               bool isClearBuffer) {
  if (isClearBuffer) vertexBuffer.clear();
  if (_shape == ColliderShape::Box) {
    RefreshCachedData();
    const Vector2 centre = _cachedTransform.TransformPoint(_offset);
    const Vector2 right = _extents.x * _cachedTransform.Right();
    const Vector2 up = _extents.y * _cachedTransform.Up();
    // The corners go in pairs, left then right for an unturned box, not round the outline.
    vertexBuffer.insert(vertexBuffer.end(),
                        {centre - right - up, centre - right + up, centre + right - up, centre + right + up});
  } else if (_shape == ColliderShape::Sphere) {
    // The radius is left out; VertexShapeRadius gives it.
    vertexBuffer.push_back(Centre());
  } else if (IsVertexShape()) {
    // The buffer stays without these vertices, so a caller has to read through the returned
    // pointer.
    if (_isVerticesTransformed && !isForceBuffer) return &_vertices;
    if (!_isVerticesTransformed) RefreshCachedData();
    for (size_t i = 0; i < _vertices.size(); ++i) vertexBuffer.push_back(WorldVertex(i));
  } else {
    Log::Error("[Collider2d] Attempting to get transformed vertices of non-vertex shape");
    return nullptr;
  }
  return &vertexBuffer;
}

Vector2 Collider2d::WorldVertex(size_t index) const {
  // Local vertices go through the cached transform, so callers refresh it first.
  return _isVerticesTransformed ? _vertices[index] : _cachedTransform.TransformPoint(_vertices[index]);
}

void Collider2d::ResetTriangles() {
  if (_shape != ColliderShape::Triangles) {
    Log::Error("[Collider2d] Attempting to reset triangles of non-triangles shape");
  }
  _triangles.clear();
}

void Collider2d::AddTriangle(int a, int b, int c) {
  if (_shape != ColliderShape::Triangles) {
    return Log::Error("[Collider2d] Attempting to add triangle to non-triangles shape");
  }
  // Indices are not checked here, so a triangle may come before its vertices;
  // ProcessValidTriangles passes over it until they exist.
  _triangles.insert(_triangles.end(), {a, b, c});
}

}  // namespace VeltoPhysics
