/*
 * Registers the fidelity job and the shadow component with the reflection system.
 */
#include "presentation/quality/quality_types.h"

#include "platform/reflect/type_of.h"
#include "presentation/quality/fidelity_facade.h"
#include "presentation/quality/shadow_controller.h"

void RegisterQualityTypes() { Types::Register<FidelityFacade, ShadowController>(); }
