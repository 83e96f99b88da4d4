#pragma once

#include <vector>

#include "platform/geometry/color.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/scene_object.h"
#include "story/phases/phase.h"

class Animator;
class Princess;
class Sprite;
class Widget;

// Shows the wish over the princess, or over another target, and keeps out of sight while the camera is in a transition.
// The InGameHUDScreen owns and updates it.
class ThoughtBubble {
 public:
  // Whether it is meant to be seen, and what it holds or last held.
  bool IsShown() const { return _doShowThoughtBubble; }
  ThoughtBubbleContents Contents() const { return _currentThoughBubboleContents; }
  bool IsShowing(ThoughtBubbleContents contents) const { return IsShown() && Contents() == contents; }
  bool IsReversed() const { return _doReverseBubble; }
  // Of the usual bubble or of its mirror image, whichever is in use.
  SceneObject& _pThoughtBubbleContainer() const;
  Sprite& _pThoughtBubbleContentsSprite() const;
  Animator& _pThoughtBubbleAnimator() const;

  void Show(ThoughtBubbleContents contents);
  void Hide();
  void HideAtOnce();
  void SetColourIndex(int colourIndex, bool doUseFlowerColours);
  void SetReversed(bool isReversed);
  void SetTargetOverride(Handle<SceneObject> target) { _thoughtBubbleTargetOverride = target; }
  // The override, else the head of a princess that the castle camera shows. May be none.
  Handle<SceneObject> FindTarget();
  void Update();

 private:
  static constexpr char SHOW_BUBBLE_ANIM_NAME[] = "ThoughtBubble";
  static constexpr char HIDE_BUBBLE_ANIM_NAME[] = "ThoughtBubbleReverse";
  static constexpr Vector3 OUT_OF_THE_WAY{3000, 3000, 0};
  static constexpr float EDGE_MARGIN = 0.03f;  // of the shorter side of the screen, around the wish

  void SetContents(ThoughtBubbleContents contents);
  void Rewind(std::string_view state, bool isPlaying) const;
  void SettleIfDone() const;

  Handle<SceneObject> _thoughtBubbleContainer;
  Handle<Sprite> _thoughtBubbleContentsSprite;
  Handle<Animator> _thoughtBubbleAnimator;
  Handle<SceneObject> _thoughtBubbleReverseContainer;
  Handle<Sprite> _thoughtBubbleReverseContentsSprite;
  Handle<Animator> _thoughtBubbleReverseAnimator;
  // These wishes are drawn in the wished colour. Entries may be empty.
  std::vector<Handle<SceneObject>> _heartBallonObjects;
  std::vector<Handle<SceneObject>> _starBallonObjects;
  std::vector<Handle<SceneObject>> _flowerObjects;
  std::vector<Handle<Widget>> _thoughtBubbleRecolourTextures;
  std::vector<Color> _thoughtBubbleColours;
  std::vector<Color> _thoughtBubbleFlowerColours;

  ThoughtBubbleContents _currentThoughBubboleContents = ThoughtBubbleContents::NONE;
  Handle<SceneObject> _thoughtBubbleTargetOverride;
  Handle<Princess> _princesstoTrack;
  bool _doShowThoughtBubble = false;
  bool _doReverseBubble = false;

  VELTO_RECORD(ThoughtBubble, _thoughtBubbleContainer, _thoughtBubbleContentsSprite, _thoughtBubbleAnimator,
               _thoughtBubbleReverseContainer, _thoughtBubbleReverseContentsSprite, _thoughtBubbleReverseAnimator,
               _heartBallonObjects, _starBallonObjects, _flowerObjects, _thoughtBubbleRecolourTextures,
               _thoughtBubbleColours, _thoughtBubbleFlowerColours)
};
