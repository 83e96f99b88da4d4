#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/content/text_resource.h"
#include "save/blueprints/data_blueprint.h"

namespace DataBlueprints {

// Holds the registry, in the document's order.
class ListWrapper : public Asset {
 public:
  BlueprintList _list;

  VELTO_REFLECT(ListWrapper, Asset)
};

// The registry of blueprints, read from one built-in text on first use and kept for the run. Edits stay in memory.
namespace BlueprintManager {

using Blueprint = std::shared_ptr<DataBlueprint>;

constexpr char TEXT_ASSET_RESOURCE_PATH[] = "DataBlueprints";
constexpr char NEW_BLUEPRINT_NAME[] = "New Blueprint";

// Good until the next load. Null when the text is missing, and then every use tries again.
BlueprintList* _pBlueprints();
// Empty where there is no registry.
const BlueprintList& ListOrRegistry(const BlueprintList* inList);
void LoadBlueprints();
std::shared_ptr<TextResource> _pTextAsset();
// The game never changes its own content, so the first only logs an error and the second does nothing.
std::string _pTextAssetPath();
void SaveBlueprints();

Blueprint GetBlueprint(const std::string& name, const BlueprintList* inList = nullptr);
// Takes the next new name when given none.
Blueprint AddBlueprint(std::optional<std::string> name, std::string parent);
// A position outside the list appends.
void AddBlueprint(Blueprint blueprint, int atIndex = -1);
// Children that are not deleted lose their parent.
void DeleteBlueprint(const std::string& blueprintName, bool deleteChildren);
void DeleteBlueprint(Blueprint blueprint, bool deleteChildren);

// "New Blueprint", "New Blueprint 2", and so on.
std::string _pNextNewBlueprintName();
// "Horse (1)", "Horse (2)", and so on. "Sea Horse (5)" counts as one of them.
std::string GetNextDuplicatedNewBlueprintName(const std::string& name, const BlueprintList* inList = nullptr);

// A property fits a target that reflects a member of its member name and of exactly its type. Others are passed over.
// A target is made by Component::Reflect, Value::ViewObject or Value::View.
void SetValuesFromBlueprint(const Value& target, const Blueprint& blueprint);
bool HasDataBlueprintProperty(const Value& target, const DataBlueprintProperty& property, bool ignoreType = false);
bool HasAllPropertiesOfBlueprint(const Value& target, const Blueprint& blueprint);
PropertyList GetPropertiesThatMatchBlueprint(const Value& target, const Blueprint& blueprint);
bool HasPropertiesThatMatchBlueprint(const Value& target, const Blueprint& blueprint);

}  // namespace BlueprintManager
}  // namespace DataBlueprints
