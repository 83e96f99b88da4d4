/*
 * Registers the story's screens, the components that sit on them and the tutorials with the type
 * registry. The platform types that the screens' own headers only declare forward, such as Label,
 * Sprite, Tween and Camera, have their headers included here, so that they are complete where the
 * registering templates are used.
 */
#include "story/screens/screen_types.h"

#include "platform/animation/animator.h"
#include "platform/reflect/type_of.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"
#include "story/screens/in_game_hud_screen.h"
#include "story/screens/loading_screens.h"
#include "story/screens/phase_indicator.h"
#include "story/screens/settings_screen.h"
#include "story/screens/stickerbook_screen.h"
#include "story/screens/title_resizer.h"
#include "story/screens/title_screens.h"
#include "story/tutorials/gesture_tutorials.h"
#include "story/tutorials/movement_tutorial.h"

void RegisterStoryScreenTypes() {
  Types::Register<CreditsScreen, FadeOutScreen, HorloLoaderScreen, InGameHUDScreen, LoadingScreen, PhaseIndicator,
                  SettingsScreen, SplashScreen, StickerbookScreen, TitleResizer, TitleScreen>();
  Types::Register<DragDressTutorial, DragFiddleTutorial, DragWigTutorial, InteractTutorial, MovementTutorial>();
}
