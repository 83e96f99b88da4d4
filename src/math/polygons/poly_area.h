#pragma once

#include <functional>

#include "math/polygons/line_path.h"

// A flat polygon that hands out random points inside itself. Its triangles and their areas are stored with the scene,
// or else made on its first frame. Editing vertices does not triangulate again, and a triangle that has lost one of its
// vertices counts as none.
class PolyArea : public LinePath {
 public:
  using TriangleFilter = std::function<bool(int triangle, int a, int b, int c)>;

  std::string _pLogTag() const;
  bool _pIsValid() const { return _pIsSimplePolygon(); }
  bool _pIsTriangulated() const { return !_triangles.empty(); }
  bool _pIsAreaCalculated() const { return !_triAreas.empty(); }
  float _pTotalArea() const { return std::abs(_totalArea); }
  // Whether moving a vertex updates the areas at once, rather than marking them dirty.
  bool _pIsActiveAreaCalculation() const { return _isAreaCalcActive; }
  void _pIsActiveAreaCalculation(bool isActive) { _isAreaCalcActive = isActive; }
  bool _pIsAreaCalculationDirty() const { return _isAreaCalcDirty; }
  bool _pIsFlipDebugRender() const { return _isFlipDebugRender; }
  void _pIsFlipDebugRender(bool isFlipped) { _isFlipDebugRender = isFlipped; }

  void Triangulate(bool isRandomize);
  // The triangles that the filter refuses keep their stored areas.
  void CalculateArea(const TriangleFilter& triFilter = {});

  // In proportion to their areas; -1 when there is none to choose.
  int ChooseRandomTriangle() const;
  // In the scene; the object's own position when there is no area. Points gather towards each triangle's middle.
  Vector3 ChooseRandomPoint() const;

  // At any local z. The outline is inside.
  virtual bool DoesContainScenePoint(Vector3 point) const;
  bool DoesOverlapSceneRect(const Rect& rect, const std::function<Vector2(Vector3)>& transformTo2D) const;
  void ProcessTriangles(const std::function<void(int a, int b, int c)>& action) const;

  void DrawGizmos(bool isSelected) override;

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnVertexPositionChanged(int vertIndex) override;

 private:
  static constexpr std::string_view LOG_TAG = "[PolyArea] ";

  // The number of the first whole triangle for which match(number, a, b, c) holds, or -1.
  template <class Match>
  int FindTriangle(Match match) const;
  template <class Action>
  void ForEachTriangle(Action action) const;
  Vector3 ScenePos(int vertIndex) const { return Vertices()[vertIndex].ScenePos(); }
  float SignedArea(int a, int b, int c) const;
  void AddToTotalArea(int triangle, float area);

  std::vector<int> _triangles;
  std::vector<float> _triAreas;  // signed, like the total: positive when clockwise
  float _totalArea = 0;
  bool _isAreaCalcActive = false;
  bool _isAreaCalcDirty = false;
  bool _isFlipDebugRender = false;

  VELTO_REFLECT(PolyArea, LinePath, _triangles, _triAreas, _totalArea, _isAreaCalcActive, _isFlipDebugRender,
                Triangulate)
};
