/*
 * Keeps a vertex list and the data derived from it in step. Edits change the list and then call
 * Refresh with flags for what they made stale: scene positions, flatness, bounds or the properties
 * that a subclass computes. A vertex is always built from one space and gets its other position
 * through the owner's transform.
 */
#include "math/polygons/vertex_list.h"

#include <algorithm>

#include "platform/engine/application.h"

VertexList::Vertex::Vertex(Vector3 pos, bool isScenePos, const Transform& transform)
    : _localPos(isScenePos ? transform.InverseTransformPoint(pos) : pos),
      _scenePos(isScenePos ? pos : transform.TransformPoint(pos)) {}

void VertexList::Is2d(bool is2d) {
  if (is2d == _is2d) return;
  _is2d = is2d;
  Refresh2dVertices();
}

void VertexList::InsertVertex(int beforeVertIndex) {
  InsertVertex(GenerateNewVertexPos(beforeVertIndex), false, beforeVertIndex);
}

void VertexList::InsertVertex(Vector3 pos, bool isScenePos, int beforeVertIndex) {
  const auto place = HasVertex(beforeVertIndex) ? _vertices.begin() + beforeVertIndex : _vertices.end();
  _vertices.emplace(place, pos, isScenePos, Owner());
  Refresh(BOUNDS | PROPERTIES);
}

void VertexList::RemoveVertex(int vertIndex) {
  if (!HasVertex(vertIndex)) return;
  _vertices.erase(_vertices.begin() + vertIndex);
  Refresh(BOUNDS | PROPERTIES);
}

void VertexList::RemoveAllVertices() {
  _vertices.clear();
  Refresh(BOUNDS | PROPERTIES);
}

void VertexList::ReverseVertexOrder() {
  std::ranges::reverse(_vertices);
  // The bounds do not depend on the order, but a subclass's winding does.
  Refresh(PROPERTIES);
}

void VertexList::Refresh(int flags) {
  // Positions come first, since bounds and properties are computed from them. The helpers call
  // back into Refresh with BOUNDS or PROPERTIES alone, so the recursion ends.
  if (flags & VERTSSCENEPOS) RefreshVerticesScenePos();
  if (flags & VERTS2D) Refresh2dVertices();
  if (flags & BOUNDS) RefreshBounds();
  if (flags & PROPERTIES) CheckProperties();
}

void VertexList::RefreshVerticesScenePos() {
  for (Vertex& vertex : _vertices) vertex.RefreshScenePos(Owner());
  Refresh(BOUNDS);
}

void VertexList::Refresh2dVertices() {
  if (_is2d) FlattenVertices();
  Refresh(PROPERTIES);
}

void VertexList::FlattenVertices() {
  for (Vertex& vertex : _vertices) vertex.SetLocalPos({Vector2(vertex.LocalPos()), 0}, Owner());
  Refresh(BOUNDS);
}

void VertexList::RefreshBounds() {
  // Starting from a real vertex keeps the origin out of the boxes unless the vertices reach it. An
  // empty list gives boxes without size.
  const Vertex first = _vertices.empty() ? Vertex() : _vertices.front();
  _localBounds = {first.LocalPos(), Math::ZERO};
  _sceneBounds = {first.ScenePos(), Math::ZERO};
  for (const Vertex& vertex : _vertices) {
    _localBounds.Include(vertex.LocalPos());
    _sceneBounds.Include(vertex.ScenePos());
  }
}

void VertexList::EditorRefresh() {
  if (!Application::IsEditor()) return;
  // Runs first, so that vertices added by a subclass are included in the refresh.
  OnEditorRefresh();
  Refresh(VERTSSCENEPOS);
}

void VertexList::MoveVertex(int vertIndex, Vector3 pos, bool isScenePos) {
  if (!HasVertex(vertIndex)) return;
  _vertices[vertIndex] = {pos, isScenePos, Owner()};
  Refresh(BOUNDS | PROPERTIES);
  // Comes last, so that an override sees the new position, bounds and properties.
  OnVertexPositionChanged(vertIndex);
}
