/*
 * Registers the presentation layer's types and then the three components of this one, so that
 * callers need only one call.
 */
#include "devtools/testrigs/testrigs_types.h"

#include "devtools/testrigs/data_blueprints_test_rig.h"
#include "devtools/testrigs/test_data_blueprint_behaviour.h"
#include "devtools/testrigs/test_sf.h"
#include "platform/reflect/type_of.h"
#include "presentation/presentation_types.h"

void RegisterTestrigsTypes() {
  RegisterPresentationTypes();
  Types::Register<DataBlueprintsTestRig, TestDataBlueprintBehaviour, TestSF>();
}
