/*
 * Adds the animation classes to the reflection registry; a new one must join this list.
 */
#include "platform/animation/animation_types.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/model_clips.h"
#include "platform/reflect/type_of.h"

void RegisterAnimationTypes() { Types::Register<AnimationClip, Animator, ClipPlayer, ModelClips>(); }
