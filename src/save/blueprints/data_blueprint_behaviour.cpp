/*
 * Applies the blueprint of the stored name to the component's reflected members, either from one
 * of the two start-up hooks, as _initialisationType says, or when Initialise is called directly.
 */
#include "save/blueprints/data_blueprint_behaviour.h"

#include "platform/base/log.h"
#include "save/blueprints/blueprint_manager.h"

namespace DataBlueprints {

void DataBlueprintBehaviour::OnCreated() {
  if (_initialisationType == VeltoEngine::EInitializeType::AWAKE) Initialise();
}

void DataBlueprintBehaviour::OnFirstFrame() {
  if (_initialisationType == VeltoEngine::EInitializeType::START) Initialise();
}

void DataBlueprintBehaviour::Initialise() {
  if (const auto blueprint = _pBlueprint()) BlueprintManager::SetValuesFromBlueprint(Reflect(), blueprint);
}

// A refused name leaves the former one in place.
void DataBlueprintBehaviour::_pBlueprintName(const std::string& name) {
  if (name.empty() || BlueprintManager::GetBlueprint(name)) {
    _blueprintName = name;
  } else {
    Log::Error(Format("Blueprint \"{}\" not found!", name), this);
  }
}

std::shared_ptr<DataBlueprint> DataBlueprintBehaviour::_pBlueprint() const {
  // Looked up anew at each call, so Initialise does nothing once the name finds no blueprint.
  return BlueprintManager::GetBlueprint(_blueprintName);
}

}  // namespace DataBlueprints
