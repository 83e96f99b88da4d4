#pragma once

#include "math/polygons/vertex_list.h"
#include "platform/geometry/color.h"

// A chain of vertices: an open line or, when closed, a polygon. A flat, closed one knows whether it is simple and
// convex and which way it winds, seen with local X to the right and Y up, and can be cut into triangles.
class LinePath : public VertexList {
 public:
  static constexpr Color GIZMO_COLOUR = Colors::BLUE;
  static constexpr Color GIZMO_EDGE_COLOUR = (GIZMO_COLOUR * 0.75f).WithAlpha(1);
  static constexpr float GIZMO_UNSELECTED_ALPHA = 0.25f;

  // -1 for an open path without vertices.
  int NumEdges() const { return NumVertices() - (_isClosed ? 0 : 1); }
  int _minVertices() const { return _isClosed ? 3 : 2; }

  // The width that the gizmo shows on each side of a flat path.
  float Radius() const { return _radius; }
  void Radius(float radius) { _radius = radius; }
  // The polygon's properties follow only at the next edit or refresh.
  bool IsClosed() const { return _isClosed; }
  void IsClosed(bool isClosed) { _isClosed = isClosed; }
  bool IsOpen() const { return !_isClosed; }
  void IsOpen(bool isOpen) { _isClosed = !isOpen; }

  // No two edges cross. Parallel edges never count as crossing, even where they overlap.
  bool _pIsSimplePolygon() const { return _isSimplePolygon; }
  bool _pIsConvexPolygon() const { return _isConvexPolygon; }
  bool _pIsClockwisePolygon() const { return _polygonDirection > 0; }
  bool _pIsAnticlockwisePolygon() const { return _polygonDirection < 0; }

  // Halfway along the edge, or one more step beyond an end.
  Vector3 GenerateNewVertexPos(int beforeIndex) const override;
  // A step before cv1, between the two, or a step beyond cv2, by the sign of relPos.
  static Vector3 GenerateNewVertexPos(const Vertex& cv1, const Vertex& cv2, int relPos);

  // A quarter turn clockwise.
  static Vector2 GetPerpVector(Vector2 v) { return {v.y, -v.x}; }
  // +1 when edge v turns right from edge u or runs straight on, else -1. When relative, +1 is the way of the polygon.
  float GetVertexAngleSign(Vector2 u, Vector2 v, bool isRelative) const;

  // Three vertex indices to a triangle, wound like the polygon. Empty unless it is simple; incomplete, with a warning,
  // when it runs out of ears to clip.
  std::vector<int> TriangulatePolygon(bool isRandomize) const;

  void DrawGizmos(bool isSelected) override;

 protected:
  void OnEditorRefresh() override;
  void CheckProperties() override;

  // The index may run on past the last vertex.
  Vector2 FlatPos(int vertIndex) const { return Vertices()[vertIndex % NumVertices()].LocalPos(); }

 private:
  Vector2 FlatEdge(int fromIndex) const { return FlatPos(fromIndex + 1) - FlatPos(fromIndex); }
  void CheckSimplePolygon();
  bool HasCrossingEdges() const;
  void CheckConvexPolygon();
  bool ClipFirstEar(std::vector<int>& remaining, std::vector<int>& triangles) const;
  void DrawEdgeDetails(Vector3 a, Vector3 b) const;

  float _radius = 0;
  bool _isClosed = false;
  bool _isSimplePolygon = false;
  bool _isConvexPolygon = false;
  float _polygonDirection = 0;  // +1 clockwise, -1 anticlockwise, 0 unless simple

  VELTO_REFLECT(LinePath, VertexList, _radius, _isClosed)
};
