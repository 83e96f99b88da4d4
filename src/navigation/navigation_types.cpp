/*
 * Makes the components of the flow and of the screens known to the Types registry in one call,
 * once the math types are registered.
 */
#include "navigation/navigation_types.h"

#include "math/math_types.h"
#include "navigation/flow/flow_change_on_signal.h"
#include "navigation/flow/flow_debug.h"
#include "navigation/flow/flow_facade.h"
#include "navigation/flow/flow_scene_loader.h"
#include "navigation/flow/scene_loader.h"
#include "navigation/screens/back_button_handler.h"
#include "navigation/screens/exit_screen_with_flow_change.h"
#include "navigation/screens/screen_button.h"
#include "navigation/screens/screen_drag_object.h"
#include "navigation/screens/screen_facade.h"
#include "navigation/screens/screen_generic_input_element.h"
#include "navigation/screens/screen_loader.h"
#include "navigation/screens/screen_object_transition_widget.h"
#include "navigation/screens/terms_and_conditions_facade.h"
#include "navigation/screens/toggle_button.h"
#include "navigation/screens/velto_quib_localize.h"
#include "platform/reflect/type_of.h"
#include "platform/render/camera.h"

void RegisterNavigationTypes() {
  RegisterMathTypes();
  Types::Register<FlowChangeOnSignal, FlowDebug, FlowFacade, FlowSceneLoader, SceneLoader>();
  // The base classes ScreenBase and ScreenElementBase are listed beside the concrete components.
  // The list does not run from base to derived: ScreenButton stands before ScreenElementBase. A
  // new component needs its name here and its header above.
  Types::Register<BackButtonHandler, ExitScreenWithFlowChange, ScreenBase, ScreenButton, ScreenDragObject,
                  ScreenElementBase, ScreenFacade, ScreenGenericInputElement, ScreenLoader,
                  ScreenObjectTransitionWidget, TermsAndConditionsFacade, ToggleButton, VeltoQuibLocalize>();
}
