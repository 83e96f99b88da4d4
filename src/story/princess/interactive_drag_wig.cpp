/*
 * Ties a wig in the cabinet to a hair style held by the PrincessManager. SetWigIdx builds the copy
 * and subscribes to the style's colour; from then on events from the manager and the style keep
 * its visibility and material up to date. A completed drag makes the style the worn one and resets
 * the other wigs, while a short tap moves the colour on.
 */
#include "story/princess/interactive_drag_wig.h"

#include "core/util/collection_extensions.h"
#include "core/util/number_utils.h"
#include "core/util/scene_extensions.h"
#include "platform/collision/collider.h"
#include "platform/render/renderer.h"
#include "platform/time/time.h"
#include "story/camera/camera_manager.h"
#include "story/phases/phase_1.h"
#include "story/princess/princess_manager.h"
#include "story/princess/wig_cabinet.h"
#include "story/screens/in_game_hud_screen.h"
#include "story/story_spawning.h"

using CollectionExtensions::Count;

void InteractiveDragWig::OnCreated() {
  DressUpDrag::OnCreated();
  SetProgressToZero();
  PrincessManager::_onHairIndexChanged->Add(this, &InteractiveDragWig::OnHairIndexChanged);
}

void InteractiveDragWig::OnDestroyed() {
  DressUpDrag::OnDestroyed();
  RemoveCurrentWig();
  std::erase(*_allWigs, Handle<InteractiveDragWig>(this));
}

void InteractiveDragWig::ResetObject() {
  DressUpDrag::ResetObject();
  if (_wigInstance) _wigInstance->SetActive(!IsWorn());
  // Joins the list once, however often it is reset; PutOn walks this list to reset the other wigs.
  if (!CollectionExtensions::Contains(*_allWigs, this)) _allWigs->emplace_back(this);
  if (_collider && IsWorn()) _collider->SetEnabled(false);
}

// Needs a chosen style: with NO_WIG the at() call throws.
PrincessHair& InteractiveDragWig::Style() const { return PrincessManager::_pInstance()->_hairs.at(_currWigIdx); }

bool InteractiveDragWig::IsWorn() const { return PrincessManager::_pInstance()->_pCurrentHairIndex() == _currWigIdx; }

void InteractiveDragWig::SetWigIdx(int newWigIdx) {
  newWigIdx = Math::Clamp(newWigIdx, 0, Count(PrincessManager::_pInstance()->_hairs) - 1);
  if (newWigIdx == _currWigIdx) return;
  // Must run before the index changes, because it unsubscribes through Style(), which looks the
  // style up by _currWigIdx.
  RemoveCurrentWig();
  _currWigIdx = newWigIdx;
  Style()._onHairMaterialChanged.Add(this, &InteractiveDragWig::OnHairMaterialChanged);

  _wigInstance = StorySpawning::Attach(*Style()._pWigCabinetPrefab(), *_transformToMove);
  _wigInstance->SetLocalScale(Math::ONE);
  _hairRenderers = _wigInstance->GetComponentsInChildren<Renderer>();
  _wigInstance->SetActive(!IsWorn());
  SetHairRendererMaterials();
}

void InteractiveDragWig::RemoveCurrentWig() {
  if (!_wigInstance) return;
  // At teardown the manager may already be gone, and its styles with it, so there is nothing to
  // unsubscribe from.
  if (PrincessManager::_pExists()) Style()._onHairMaterialChanged.RemoveAll(this);
  Extensions::hardDestroySceneObject(_wigInstance);
}

void InteractiveDragWig::CycleWigColour() {
  const int colourCount = Count(PrincessManager::_pInstance()->_hairMaterials);
  // With three colours, 1 goes to 2 and 2 back to 0. The wig itself is recoloured through the
  // style's event.
  Style().SetColourIndex(Utils::Wrap(Style()._pColourIndex() + 1, 0, colourCount - 1));
}

void InteractiveDragWig::SetHairRendererMaterials() {
  const int colourIndex = Style()._pColourIndex();
  // Without a colour yet, the copy keeps the materials of its prefab.
  if (colourIndex == PrincessHair::NO_COLOUR) return;
  OnHairMaterialChanged(PrincessManager::_pInstance()->_hairMaterials.at(colourIndex));
}

void InteractiveDragWig::OnHairMaterialChanged(const std::shared_ptr<Material>& material) {
  for (const Handle<Renderer>& renderer : _hairRenderers) {
    const std::shared_ptr<Material> present = renderer->SharedMaterial();
    // Crowns and bows keep their own material. The new material's name must also start with "wig",
    // or the next colour change would pass this renderer by.
    if (present && IsHairMaterial(*present)) renderer->SetSharedMaterial(material);
  }
}

void InteractiveDragWig::OnHairIndexChanged(int hairIndex) {
  const bool isInCabinet = hairIndex != _currWigIdx;
  if (_wigInstance) _wigInstance->SetActive(isInCabinet);
  // Anywhere but at the dressing position the collider is left as it is.
  if (_collider && CameraManager::_pInstance()->IsAtPosition(Phase::PHASE_1, Phase_1::DRESSING_POSITION)) {
    _collider->SetEnabled(isInCabinet);
  }
}

void InteractiveDragWig::OnDragStart(Vector2 point) {
  DressUpDrag::OnDragStart(point);
  _startDragTime = Time::RealNow();
  InGameHUDScreen::_pInstance()->CancelDragWigTutorial();
}

void InteractiveDragWig::OnDragEnd(Vector2 point) {
  DressUpDrag::OnDragEnd(point);
  // A tap must be both brief and nearly still. The flag is tested as well, so that a quick drag
  // which put the wig on does not also change its colour.
  const bool wasTap = Time::RealNow() - _startDragTime < LONGEST_TAP && _progressBetween < LOW_DRAG_THRESHOLD;
  if (wasTap && !_wasDraggedToDestination) CycleWigColour();
}

void InteractiveDragWig::PutOn() {
  OnTriggered();
  _wigInstance->SetActive(false);
  // Comes before the loop, since each other wig uses the manager's index in IsWorn to decide
  // whether to show itself.
  PrincessManager::_pInstance()->SetHairIndex(_currWigIdx);
  for (const Handle<InteractiveDragWig>& wig : *_allWigs) {
    if (wig.Get() != this) wig->ResetObject();
  }
  _wigCab->WigAppliedToHead();
  StorySpawning::ShowEffect(_wigCab->_wigChangeFXPrefab, _toPoint);
}
