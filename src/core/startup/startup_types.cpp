/*
 * Hands the start-up components to the type registry in a single call. A new component needs both
 * its include above and a place in the list below.
 */
#include "core/startup/startup_types.h"

#include "core/startup/external_message_handler.h"
#include "core/startup/fidelity_scene_load_initialiser.h"
#include "core/startup/initial_scene_loader.h"
#include "core/startup/initialisation_facade.h"
#include "core/startup/initialisation_object.h"
#include "core/startup/initialise_destroy.h"
#include "core/startup/markers.h"
#include "core/startup/object_initialiser.h"
#include "core/startup/scene_load_initialiser.h"
#include "core/startup/session_manager.h"
#include "core/startup/signals_initialiser.h"
#include "core/startup/web_gl_boot_params.h"
#include "platform/reflect/type_of.h"

// SceneLoadJob is abstract and is not listed itself, though its subclasses
// FidelitySceneLoadInitialiser and SceneLoadInitialiser are.
void RegisterStartupTypes() {
  Types::Register<ExternalMessageHandler, FidelitySceneLoadInitialiser, InitialSceneLoader, InitialisationFacade,
                  InitialisationObject, InitialiseDestroy, JobObject, ResourceManager, ObjectInitialiser,
                  SceneLoadInitialiser, SessionManager, SignalsInitialiser, WebGLBootParams>();
}
