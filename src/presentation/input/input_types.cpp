/*
 * Registers the input components with the type registry, so that one call makes them all known to
 * reflection.
 */
#include "presentation/input/input_types.h"

#include "platform/reflect/type_of.h"
#include "presentation/input/input_listener.h"
#include "presentation/input/number_pad.h"
#include "presentation/input/simple_character_controller.h"

void RegisterInputTypes() {
  Types::Register<InputListener, NumberPadButton, NumberPadGUI, SimpleCharacterController>();
}
