#pragma once

#include <memory>
#include <string>

#include "core/startup/initialize_type.h"
#include "platform/scene/component.h"
#include "save/blueprints/data_blueprint.h"

namespace DataBlueprints {

// The base of a component that takes its settings from a blueprint. The subclass reflects the members to be set.
class DataBlueprintBehaviour : public Component {
 public:
  // Applies the blueprint, if there is one of that name.
  virtual void Initialise();

  const std::string& _pBlueprintName() const { return _blueprintName; }
  // Refuses an unknown name with an error. The empty one is allowed.
  void _pBlueprintName(const std::string& name);
  std::shared_ptr<DataBlueprint> _pBlueprint() const;
  void _pBlueprint(const std::shared_ptr<DataBlueprint>& blueprint) {
    _blueprintName = blueprint ? blueprint->_name : "";
  }

 protected:
  DataBlueprintBehaviour() = default;

  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  VeltoEngine::EInitializeType _initialisationType = VeltoEngine::EInitializeType::MANUAL;
  std::string _blueprintName;

  VELTO_REFLECT(DataBlueprintBehaviour, Component, _initialisationType, _blueprintName, Initialise)
};

}  // namespace DataBlueprints
