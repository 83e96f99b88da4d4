/*
 * Keeps the registry of blueprints, looks them up and edits them by name, and copies their
 * property values onto reflected targets. The registry is loaded by the first call that needs it,
 * and functions taking a list fall back to it when given null. Blueprints refer to their parents
 * by name, so deleting one also has to unlink its children. The matching functions at the end
 * start from a blueprint's properties, inherited ones included, and keep those that the target can
 * take.
 */
#include "save/blueprints/blueprint_manager.h"

#include <algorithm>

#include "core/data/json/json_access.h"
#include "core/util/member_access.h"
#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/content/resources.h"
#include "save/blueprints/numbered_names.h"

namespace DataBlueprints::BlueprintManager {
namespace {

// Empty means not loaded, which makes _pBlueprints load. A loaded text without blueprints is a
// present wrapper with an empty list, so it is not read again.
RunLocal<std::optional<ListWrapper>> _blueprintsListWrapper;

// The number of the first "name (number)" anywhere in the text.
std::optional<int32_t> CopyNumberIn(std::string_view text, std::string_view name) {
  for (size_t at = text.find(name); at != text.npos; at = text.find(name, at + 1)) {
    const std::string rest = Text::Trim(text.substr(at + name.size()));
    // Finds the end of the digits after the bracket. For "(12)" it is 3, and the number is the 2
    // characters from position 1. For "()" it is 1, which the next test refuses.
    const size_t end = rest.find_first_not_of("0123456789", 1);
    if (rest.starts_with('(') && end > 1 && end != rest.npos && rest[end] == ')') {
      return Text::ParseInt(rest.substr(1, end - 1));
    }
  }
  return std::nullopt;
}

bool CheckIsGiven(const Blueprint& blueprint) {
  if (!blueprint) Log::Error("Blueprint is null!");
  return blueprint != nullptr;
}

}  // namespace

BlueprintList* _pBlueprints() {
  if (!*_blueprintsListWrapper) LoadBlueprints();
  return *_blueprintsListWrapper ? &(*_blueprintsListWrapper)->_list : nullptr;
}

const BlueprintList& ListOrRegistry(const BlueprintList* inList) {
  // Static, so that the returned reference outlives the call.
  static const BlueprintList EMPTY;
  if (!inList) inList = _pBlueprints();
  return inList ? *inList : EMPTY;
}

void LoadBlueprints() {
  // Drops the old registry first, so a missing text leaves none at all. Pointers from _pBlueprints
  // end here.
  _blueprintsListWrapper->reset();
  const std::shared_ptr<TextResource> text = _pTextAsset();
  if (!text) {
    return Log::Error(Format("Couldn't load DataBlueprints text asset file at \"{}\" (must be in resources)",
                             TEXT_ASSET_RESOURCE_PATH));
  }

  // Created before parsing, so an unreadable text leaves an empty registry and is not parsed again
  // on each use.
  BlueprintList& list = _blueprintsListWrapper->emplace()._list;
  const JsonNode root = Extensions::LoadJsonOrLog(text->Contents());
  if (root && !root.Is(JsonType::Object)) return Log::Error("The DataBlueprints text must be a JSON object");
  for (const JsonNode::Member& member : root.Members()) {
    Guarded(nullptr, [&] { list.push_back(std::make_shared<DataBlueprint>(member.first, member.second)); });
  }
}

std::shared_ptr<TextResource> _pTextAsset() { return Resources::Load<TextResource>(TEXT_ASSET_RESOURCE_PATH); }

std::string _pTextAssetPath() {
  Log::Error("Not supported outside of Horlo Editor");
  return "";
}

void SaveBlueprints() {}

Blueprint GetBlueprint(const std::string& name, const BlueprintList* inList) {
  // A root blueprint has an empty parent name, and GetParent passes it here. The null result is
  // what ends a walk up the ancestors.
  if (name.empty()) return nullptr;
  const BlueprintList& list = ListOrRegistry(inList);
  const auto found = std::ranges::find(list, name, &DataBlueprint::_name);
  return found != list.end() ? *found : nullptr;
}

Blueprint AddBlueprint(std::optional<std::string> name, std::string parent) {
  Blueprint blueprint = std::make_shared<DataBlueprint>(name ? *name : _pNextNewBlueprintName(), std::move(parent));
  AddBlueprint(blueprint);
  return blueprint;
}

void AddBlueprint(Blueprint blueprint, int atIndex) {
  BlueprintList* list = _pBlueprints();
  if (!list || !CheckIsGiven(blueprint)) return;
  // In a list of 3, positions 0 to 2 insert before that entry, while -1 and 3 append.
  const bool isInside = atIndex >= 0 && atIndex < std::ssize(*list);
  list->insert(isInside ? list->begin() + atIndex : list->end(), std::move(blueprint));
}

void DeleteBlueprint(const std::string& blueprintName, bool deleteChildren) {
  DeleteBlueprint(GetBlueprint(blueprintName), deleteChildren);
}

// Taken by value, which keeps the blueprint alive after the list drops it: its name and children
// are still needed.
void DeleteBlueprint(Blueprint blueprint, bool deleteChildren) {
  if (!blueprint) return;
  BlueprintList* list = _pBlueprints();
  if (!list || !std::erase(*list, blueprint)) {
    return Log::Error(Format("Can't delete blueprint \"{}\" - does not exist", blueprint->_name));
  }
  // GetChildren returns a list of its own, so the recursive calls may erase from the registry
  // during this loop.
  for (const Blueprint& child : blueprint->GetChildren()) {
    child->SetParent(nullptr);
    if (deleteChildren) DeleteBlueprint(child, true);
  }
}

std::string _pNextNewBlueprintName() { return NextNumberedName(ListOrRegistry(nullptr), NEW_BLUEPRINT_NAME, " "); }

std::string GetNextDuplicatedNewBlueprintName(const std::string& name, const BlueprintList* inList) {
  int32_t highest = 0;
  for (const Blueprint& blueprint : ListOrRegistry(inList)) {
    // Other names count as 0, and gaps are not filled: "Horse" and "Horse (3)" give "Horse (4)".
    highest = std::max(highest, CopyNumberIn(blueprint->_name, name).value_or(0));
  }
  return Format("{} ({})", name, int64_t{highest} + 1);
}

void SetValuesFromBlueprint(const Value& target, const Blueprint& blueprint) {
  if (!CheckIsGiven(blueprint)) return;
  // Ancestors' properties come first, so where two of them set the same member, the blueprint's
  // own value is written last and stays.
  for (const auto& property : GetPropertiesThatMatchBlueprint(target, blueprint)) {
    Extensions::SetFieldOrProperty(target, property->_objectMemberName, property->_pValue(), false);
  }
}

bool HasDataBlueprintProperty(const Value& target, const DataBlueprintProperty& property, bool ignoreType) {
  if (ignoreType) return Extensions::HasFieldOrProperty(target, property._objectMemberName);
  const Type* type = property._pSystemType();
  return type && Extensions::HasFieldOrProperty(target, property._objectMemberName, type);
}

bool HasAllPropertiesOfBlueprint(const Value& target, const Blueprint& blueprint) {
  // Compares pointers in order, which works because filtering keeps both the objects and their
  // order. A blueprint without properties gives true.
  return CheckIsGiven(blueprint) && GetPropertiesThatMatchBlueprint(target, blueprint) == blueprint->GetAllProperties();
}

PropertyList GetPropertiesThatMatchBlueprint(const Value& target, const Blueprint& blueprint) {
  PropertyList properties = blueprint ? blueprint->GetAllProperties() : PropertyList();
  std::erase_if(properties, [&](const auto& property) { return !HasDataBlueprintProperty(target, *property); });
  return properties;
}

bool HasPropertiesThatMatchBlueprint(const Value& target, const Blueprint& blueprint) {
  return !GetPropertiesThatMatchBlueprint(target, blueprint).empty();
}

}  // namespace DataBlueprints::BlueprintManager
