/*
 * Chooses an entry of _buildingVisualsByLevel by the building's level, hides all entries and then
 * shows the chosen one, remembering the look to skip repeats. OnDestroyed saves the related
 * building and then clears the link at both ends. The collision box takes its size from
 * _objectBounds, which calcualteCollisionBoxSize measures.
 */
#include "actors/basebuilding/building_visual.h"

#include "actors/basebuilding/building_instance.h"
#include "platform/collision/box_collider.h"
#include "platform/collision/mesh_collider.h"
#include "platform/render/gizmos.h"
#include "platform/render/renderer.h"

void BuildingVisual::refreshVisuals() {
  if (_buildingVisualsByLevel.empty()) return;
  if (!_relatedBuilding) return hideAllSceneObjects();

  const int lastLevel = static_cast<int>(_buildingVisualsByLevel.size()) - 1;
  // Levels past the last entry keep its look: with 3 entries, level 5 shows entry 2.
  const Look look{Math::Clamp(_relatedBuilding->_buildingLevel, 0, lastLevel), _relatedBuilding->_pIsUpgrading()};
  // Automatic collection refreshes in every frame, and switching objects off and on would restart their animations.
  if (look == _shownLook) return;

  hideAllSceneObjects();
  const BuildingObjects& objects = _buildingVisualsByLevel[look.level];
  const bool isCovered = look.isUpgrading && objects._doUseExclusiveConstructionObjects;
  BuildingInstance::changeVisibilityOnGroup(objects._buildingObjects, !isCovered);
  BuildingInstance::changeVisibilityOnGroup(objects._underConstructionObjects, look.isUpgrading);
  _shownLook = look;
}

void BuildingVisual::Dispose() {
  // Cleared before the destruction, so that OnDestroyed finds no building and returns without
  // saving.
  _relatedBuilding = nullptr;
  Owner().Destroy();
}

void BuildingVisual::hideAllSceneObjects() {
  // With the look forgotten, the next refreshVisuals shows the objects again even if the level has
  // not changed.
  _shownLook.reset();
  for (const BuildingObjects& objects : _buildingVisualsByLevel) {
    BuildingInstance::changeVisibilityOnGroup(objects._buildingObjects, false);
    BuildingInstance::changeVisibilityOnGroup(objects._underConstructionObjects, false);
  }
}

void BuildingVisual::calcualteCollisionBoxSize() {
  constexpr float LEAST_SIZE = 0.01f;
  if (_buildingVisualsByLevel.empty()) return;
  // Starts as a tiny box at the owner's position, which the meshes can only enlarge, so the size
  // is not zero even when none is found.
  _objectBounds = {Owner().Position(), Vector3(LEAST_SIZE / 2)};
  for (const BuildingObjects& objects : _buildingVisualsByLevel) {
    for (const Handle<SceneObject>& object : objects._buildingObjects) {
      if (!object || !object->GetComponent<Renderer>()) continue;
      Handle<MeshCollider> collider = object->GetComponent<MeshCollider>();
      if (!collider) collider = object->AddComponent<MeshCollider>();
      _objectBounds.Include(collider->WorldBounds());
      collider->DestroyNow();
    }
  }
}

void BuildingVisual::crateCollisionBox() {
  if (_buildingVisualsByLevel.empty()) return;
  SceneObject& box = SceneObject::Create("Collider", Owner());
  box.SetLayer(Owner().Layer());
  box.AddComponent<BoxCollider>().size = _objectBounds.Size();
}

void BuildingVisual::OnDestroyed() {
  if (!_relatedBuilding) return;
  // Saved while the two are still linked, since the building stores data on the visual's behalf.
  _relatedBuilding->SaveState();
  _relatedBuilding->_relatedVisuals = nullptr;
  _relatedBuilding = nullptr;
}

void BuildingVisual::OnDrawGizmos() {
  if (!_doShowGizmos || _objectBounds.Size() == Math::ZERO) return;
  Gizmos::SetColor(_gizmosColour);
  Gizmos::DrawWireCube(_objectBounds.center, _objectBounds.Size());
}
