#include "navigation/navigation_types.h"

#include "math/math_types.h"
#include "navigation/flow/flow_change_on_signal.h"
#include "navigation/flow/flow_debug.h"
#include "navigation/flow/flow_facade.h"
#include "platform/reflect/type_of.h"

void RegisterNavigationTypes() {
  RegisterMathTypes();
  Types::Register<FlowChangeOnSignal, FlowDebug, FlowFacade>();
}
