#pragma once

#include <vector>

#include "platform/geometry/shapes.h"
#include "platform/scene/component.h"

// What LinePath and PointList share: editable vertices, each known in the object's space and in the scene's, and their
// bounds. Scene positions are worked out on waking and on edits; after moving the object, call RefreshVerticesScenePos.
class VertexList : public Component {
 public:
  class Vertex {
   public:
    Vertex() = default;
    Vertex(Vector3 pos, bool isScenePos, const Transform& transform);

    Vector3 LocalPos() const { return _localPos; }
    Vector3 ScenePos() const { return _scenePos; }
    void SetLocalPos(Vector3 pos, const Transform& transform) { *this = {pos, false, transform}; }
    void SetScenePos(Vector3 pos, const Transform& transform) { *this = {pos, true, transform}; }
    void RefreshScenePos(const Transform& transform) { SetLocalPos(_localPos, transform); }

   private:
    Vector3 _localPos;
    Vector3 _scenePos;

    VELTO_RECORD(Vertex, _localPos)
  };

  // Flags for Refresh.
  enum ERefresh { BOUNDS = 1, PROPERTIES = 2, VERTSSCENEPOS = 4, VERTS2D = 8 };

  const std::vector<Vertex>& Vertices() const { return _vertices; }
  int NumVertices() const { return static_cast<int>(_vertices.size()); }
  const Bounds& LocalBounds() const { return _localBounds; }
  const Bounds& SceneBounds() const { return _sceneBounds; }
  // Turning it on sets every local z to 0.
  bool Is2d() const { return _is2d; }
  void Is2d(bool is2d);

  // Inserting at an index that does not exist appends; the other edits ignore such an index.
  void AddVertex() { InsertVertex(-1); }
  void AddVertex(Vector3 pos, bool isScenePos) { InsertVertex(pos, isScenePos, -1); }
  void InsertVertex(int beforeVertIndex);
  void InsertVertex(Vector3 pos, bool isScenePos, int beforeVertIndex);
  void RemoveVertex(int vertIndex);
  void RemoveAllVertices();
  void SetVertexLocalPos(int vertIndex, Vector3 pos) { MoveVertex(vertIndex, pos, false); }
  void SetVertexScenePos(int vertIndex, Vector3 pos) { MoveVertex(vertIndex, pos, true); }
  void ReverseVertexOrder();
  // The local position for a vertex that is added without one.
  virtual Vector3 GenerateNewVertexPos(int beforeIndex) const = 0;

  virtual void Refresh(int flags);
  void RefreshVerticesScenePos();
  void Refresh2dVertices();
  void FlattenVertices();
  void RefreshBounds();
  void RefreshProperties() { Refresh(PROPERTIES); }
  // For a tool to call after it has changed the object. Does nothing outside editor mode.
  void EditorRefresh();

  // The gizmo pass has no selection, so only a tool asks for the selected form.
  virtual void DrawGizmos(bool /*isSelected*/) {}

 protected:
  void OnCreated() override { Refresh(PROPERTIES | VERTSSCENEPOS); }
  void OnDrawGizmos() override { DrawGizmos(false); }

  virtual void OnVertexPositionChanged(int /*vertIndex*/) {}
  virtual void OnEditorRefresh() {}
  // Works out whatever a subclass derives from the vertices.
  virtual void CheckProperties() {}

  bool HasVertex(int vertIndex) const { return vertIndex >= 0 && vertIndex < NumVertices(); }

 private:
  void MoveVertex(int vertIndex, Vector3 pos, bool isScenePos);

  std::vector<Vertex> _vertices;
  bool _is2d = false;
  Bounds _localBounds;
  Bounds _sceneBounds;

  VELTO_REFLECT(VertexList, Component, _vertices, _is2d, EditorRefresh)
};
