/*
 * Runs the princess's thought bubble, which exists twice, normal and reversed, with one flag that
 * picks the container, sprite and animator in use. Show and Hide set whether the bubble is wanted
 * and start the matching animation. Update then follows the target from frame to frame, and once
 * the animation has ended it parks the animator and leaves the container on or off. Contents are
 * either a named sprite or a group of objects that is switched on.
 */
#include "story/screens/thought_bubble.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/base/error.h"
#include "platform/engine/application.h"
#include "platform/render/camera.h"
#include "platform/ui/sprite.h"
#include "story/camera/camera_manager.h"
#include "story/princess/princess.h"
#include "story/princess/princess_manager.h"
#include "story/screens/overlay_placement.h"

namespace {

using enum ThoughtBubbleContents;

// Contents without a row, such as the balloons and the flowers, hide the sprite and are shown by
// objects of their own.
constexpr std::pair<ThoughtBubbleContents, std::string_view> THOUGHT_BUBBLE_SPRITE_LOOKUP[] = {
    {EXCLAMATION, "ExclamationMark"},
    {DRESS, "Dress"},
    {WIG, "Wig"},
    {PRESENT_DRAGON, "thoughtGift_Dragon"},
    {PRESENT_BOW, "thoughtGift_Bow"},
    {PRESENT_PURSE, "thoughtGift_Purse"},
    {PRESENT_MASK, "thoughtGift_Mask"},
    {HORSE_BRUSH, "HorseBrush"},
    {CARROT, "Carrot"},
    {PRINCE, "Prince"},
    {MUSIC, "Music"}};

void SetAllActive(const std::vector<Handle<SceneObject>>& objects, bool isActive) {
  for (const Handle<SceneObject>& object : objects) {
    if (object) object->SetActive(isActive);
  }
}

}  // namespace

SceneObject& ThoughtBubble::_pThoughtBubbleContainer() const {
  return *(_doReverseBubble ? _thoughtBubbleReverseContainer : _thoughtBubbleContainer);
}

Sprite& ThoughtBubble::_pThoughtBubbleContentsSprite() const {
  return *(_doReverseBubble ? _thoughtBubbleReverseContentsSprite : _thoughtBubbleContentsSprite);
}

Animator& ThoughtBubble::_pThoughtBubbleAnimator() const {
  return *(_doReverseBubble ? _thoughtBubbleReverseAnimator : _thoughtBubbleAnimator);
}

void ThoughtBubble::Show(ThoughtBubbleContents contents) {
  SetContents(contents);
  SceneObject& container = _pThoughtBubbleContainer();
  // A bubble that is still closing counts as shut, because its flag is already false, so it plays
  // the opening again.
  if (!_doShowThoughtBubble || !container.IsActiveSelf()) {
    Rewind(SHOW_BUBBLE_ANIM_NAME, /*isPlaying=*/true);
    container.SetActive(true);
  }
  // Forgotten so that the princess is chosen afresh; otherwise the last one would be kept for as
  // long as she is shown.
  _princesstoTrack = nullptr;
  _doShowThoughtBubble = true;
  // Places the bubble at once, so that it does not wait at its old position for the next update.
  Update();
}

void ThoughtBubble::Hide() {
  // A second call finds the flag false and does not restart the closing. The container stays
  // active until SettleIfDone switches it off.
  if (std::exchange(_doShowThoughtBubble, false)) Rewind(HIDE_BUBBLE_ANIM_NAME, /*isPlaying=*/true);
}

void ThoughtBubble::HideAtOnce() {
  _doShowThoughtBubble = false;
  _thoughtBubbleContainer->SetActive(false);
  _thoughtBubbleReverseContainer->SetActive(false);
}

void ThoughtBubble::SetContents(ThoughtBubbleContents contents) {
  _currentThoughBubboleContents = contents;
  Sprite& sprite = _pThoughtBubbleContentsSprite();
  const auto picture = std::ranges::find(THOUGHT_BUBBLE_SPRITE_LOOKUP, contents, [](auto row) { return row.first; });
  const bool hasPicture = picture != std::end(THOUGHT_BUBBLE_SPRITE_LOOKUP);
  if (hasPicture) sprite.SetSpriteName(picture->second);
  sprite.Owner().SetActive(hasPicture);

  if (contents == NONE) return;
  SetAllActive(_starBallonObjects, contents == BALLOON_STAR);
  SetAllActive(_heartBallonObjects, contents == BALLON_HEART);
  SetAllActive(_flowerObjects, contents == FLOWERS);
}

void ThoughtBubble::SetColourIndex(int colourIndex, bool doUseFlowerColours) {
  const std::vector<Color>& colours = doUseFlowerColours ? _thoughtBubbleFlowerColours : _thoughtBubbleColours;
  if (colours.empty()) throw Error("The thought bubble has no colours for its drawings");
  // With three colours, -1 gives the first and 7 the third. An empty list has no valid index,
  // hence the test above.
  const Color colour = colours[Math::Clamp(colourIndex, 0, static_cast<int>(colours.size()) - 1)];
  for (const Handle<Widget>& texture : _thoughtBubbleRecolourTextures) {
    if (texture) texture->SetTint(colour);
  }
}

void ThoughtBubble::SetReversed(bool isReversed) {
  // Nothing looks after the other bubble from here on, so it must not stay on the screen.
  if (isReversed != _doReverseBubble) HideAtOnce();
  // Set before the rewind, which finds its animator through this flag.
  _doReverseBubble = isReversed;
  Rewind(SHOW_BUBBLE_ANIM_NAME, /*isPlaying=*/false);
}

Handle<SceneObject> ThoughtBubble::FindTarget() {
  if (_thoughtBubbleTargetOverride) return _thoughtBubbleTargetOverride;

  const LayerMask shownLayers = CameraManager::_pInstance()->_castleCamera->CullingMask();
  const auto isShown = [&](const Handle<Princess>& princess) {
    return princess && princess->Owner().IsActive() && shownLayers.Contains(princess->_hairAttachmentPoint->Layer());
  };
  // The last choice stands while she is still shown, so the bubble does not jump between
  // princesses when several are in view.
  if (!isShown(_princesstoTrack)) {
    const auto& princesses = *PrincessManager::_princessInstances;
    const auto found = std::ranges::find_if(princesses, isShown);
    _princesstoTrack = found != princesses.end() ? *found : nullptr;
  }
  return _princesstoTrack ? _princesstoTrack->_hairAttachmentPoint : nullptr;
}

void ThoughtBubble::Update() {
  SceneObject& container = _pThoughtBubbleContainer();
  // A closing bubble gets past this, since its container is still active, and so goes on following
  // the head until its animation ends.
  if (!_doShowThoughtBubble && !container.IsActiveSelf()) return;

  const Handle<SceneObject> target = FindTarget();
  if (_doShowThoughtBubble) {
    const bool canBePlaced = target && !CameraManager::_pInstance()->_pIsTransitioning();
    // The wish to show is left as it is, so the bubble comes back by itself once there is a target
    // and the camera has arrived.
    container.SetActive(canBePlaced);
    if (!canBePlaced) {
      container.SetLocalPosition(OUT_OF_THE_WAY);
      return;
    }
  }
  // A closing bubble that has lost its target stays where it is and can still settle.
  if (target) {
    PlaceOverCastlePoint(container, target->Position());
    // A narrow window may show the head too near its side for the bubble; the views were made to leave it room.
    if (CameraFraming::IsNarrow(*CameraManager::_pInstance()->_castleCamera)) {
      const float margin = EDGE_MARGIN * static_cast<float>(std::min(Display::Width(), Display::Height()));
      // The sprite's rectangle is measured after the placing above, so the correction applies to
      // the new position.
      KeepOnScreen(container, _pThoughtBubbleContentsSprite().ScreenRect(), margin);
    }
  }
  SettleIfDone();
}

// Each state's first pose is the other's last.
void ThoughtBubble::SettleIfDone() const {
  Animator& animator = _pThoughtBubbleAnimator();
  // A disabled animator has settled already. A normalised time of 1 means that the state has
  // played through once.
  if (!animator.IsEnabled() || animator.CurrentState().normalizedTime < 1) return;
  // An opened bubble therefore waits in the first pose of the hiding state, ready for Hide, and a
  // closed one in that of the showing state.
  Rewind(_doShowThoughtBubble ? HIDE_BUBBLE_ANIM_NAME : SHOW_BUBBLE_ANIM_NAME, /*isPlaying=*/false);
  _pThoughtBubbleContainer().SetActive(_doShowThoughtBubble);
}

void ThoughtBubble::Rewind(std::string_view state, bool isPlaying) const {
  _pThoughtBubbleAnimator().Play(state);
  _pThoughtBubbleAnimator().SetEnabled(isPlaying);
}
