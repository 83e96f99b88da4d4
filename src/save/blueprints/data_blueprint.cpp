/*
 * Implements blueprints that inherit properties from a parent known only by its name. Each walk
 * through the family resolves names afresh, in the given list or else in the registry, so results
 * follow renames and edits at once. GetAncestors is the base for inherited lookups and
 * GetDescendants for changes that must reach the whole subtree. Both stop at cycles, which names
 * alone cannot rule out. Since children hold the name too, a rename has to update them as well.
 */
#include "save/blueprints/data_blueprint.h"

#include <algorithm>

#include "core/data/json/json_access.h"
#include "platform/base/log.h"
#include "save/blueprints/blueprint_manager.h"
#include "save/blueprints/numbered_names.h"

namespace DataBlueprints {
namespace {

constexpr const char* KEY_PARENT_BLUEPRINT = "parentBlueprint";
constexpr const char* KEY_PROPERTIES = "properties";

// Compares pointers, so a namesake does not count.
bool Contains(const BlueprintList& list, const DataBlueprint::Pointer& blueprint) {
  return std::ranges::find(list, blueprint) != list.end();
}

}  // namespace

DataBlueprint::DataBlueprint(std::string name, std::string parentName)
    : _name(std::move(name)), _parentBlueprintName(std::move(parentName)) {}

DataBlueprint::DataBlueprint(std::string name, const JsonNode& record)
    : DataBlueprint(std::move(name), Extensions::TryGetString(record, KEY_PARENT_BLUEPRINT, "")) {
  for (const JsonNode& property : Extensions::TryGet(record, KEY_PROPERTIES, JsonType::Array).Elements()) {
    Guarded(nullptr, [&] { _properties.push_back(std::make_shared<DataBlueprintProperty>(property)); });
  }
}

DataBlueprint::Pointer DataBlueprint::GetParent(List inList) const {
  return BlueprintManager::GetBlueprint(_parentBlueprintName, inList);
}

BlueprintList DataBlueprint::GetChildren(List inList) const {
  BlueprintList children;
  for (const Pointer& blueprint : BlueprintManager::ListOrRegistry(inList)) {
    // Without the test for an empty name, an unnamed blueprint would take every root as its child,
    // as roots have an empty parent name.
    if (!_name.empty() && blueprint->_parentBlueprintName == _name) children.push_back(blueprint);
  }
  return children;
}

BlueprintList DataBlueprint::GetAncestors(List inList) const {
  BlueprintList ancestors;
  for (Pointer next = GetParent(inList); next; next = next->GetParent(inList)) {
    // Ends a cycle: with A under B and B under A, the ancestors of A are just B. The second test
    // catches a cycle further up that does not include this blueprint. The result runs from the
    // nearest ancestor to the farthest.
    if (next.get() == this || Contains(ancestors, next)) break;
    ancestors.push_back(next);
  }
  return ancestors;
}

BlueprintList DataBlueprint::GetDescendants(List inList) const {
  BlueprintList descendants;
  const auto addChildrenOf = [&](const DataBlueprint& parent) {
    for (const Pointer& child : parent.GetChildren(inList)) {
      if (child.get() != this && !Contains(descendants, child)) descendants.push_back(child);
    }
  };
  addChildrenOf(*this);
  // The list is both result and queue, giving children before grandchildren. It grows during the
  // loop, so it is walked by index: iterators would be invalid after a reallocation.
  for (size_t i = 0; i < descendants.size(); ++i) addChildrenOf(*descendants[i]);
  return descendants;
}

DataBlueprint::Pointer DataBlueprint::GetNextSibling(List inList) const {
  const Pointer parent = GetParent(inList);
  if (!parent) return nullptr;
  const BlueprintList siblings = parent->GetChildren(inList);
  const auto own = std::ranges::find(siblings, this, &Pointer::get);
  // The distance is 0 when this blueprint is not among the siblings and 1 when it is the last, and
  // neither has a next one.
  return siblings.end() - own > 1 ? own[1] : nullptr;
}

int DataBlueprint::GetInheritanceLevel(List inList) const { return static_cast<int>(GetAncestors(inList).size()); }

std::string DataBlueprint::GetInheritancePath(List inList) const {
  std::string path = _name;
  // Ancestors come nearest first, so each goes in front: Pony, then "Horse/Pony", then
  // "Animal/Horse/Pony".
  for (const Pointer& ancestor : GetAncestors(inList)) path = ancestor->_name + "/" + path;
  return path;
}

bool DataBlueprint::HasBlueprintAsAncestor(const Pointer& blueprint, List inList) const {
  // A blueprint counts as its own ancestor here, although GetAncestors leaves it out.
  return blueprint.get() == this || Contains(GetAncestors(inList), blueprint);
}

DataBlueprint::Property DataBlueprint::FindProperty(std::string DataBlueprintProperty::*field, const std::string& text,
                                                    bool includeAncestors, List inList) const {
  const auto own = std::ranges::find(_properties, text, field);
  if (own != _properties.end()) return *own;
  if (!includeAncestors) return nullptr;
  for (const Pointer& ancestor : GetAncestors(inList)) {
    // Asks each ancestor for its own properties only, as the loop already covers the whole chain.
    // The nearest match wins, which is how an override hides what it overrides.
    if (Property inherited = ancestor->FindProperty(field, text, false, inList)) return inherited;
  }
  return nullptr;
}

DataBlueprint::Property DataBlueprint::GetProperty(const std::string& name, bool includeAncestors, List inList) const {
  return FindProperty(&DataBlueprintProperty::_name, name, includeAncestors, inList);
}

DataBlueprint::Property DataBlueprint::GetPropertyByObjectMemberName(const std::string& objectMemberName,
                                                                     bool includeAncestors, List inList) const {
  // Otherwise an empty text would match the first property that has no member name.
  if (objectMemberName.empty()) return nullptr;
  return FindProperty(&DataBlueprintProperty::_objectMemberName, objectMemberName, includeAncestors, inList);
}

PropertyList DataBlueprint::GetAllProperties(bool includeInheritedDuplicates, List inList) const {
  PropertyList all;
  const auto add = [&](const DataBlueprint& blueprint) {
    if (!includeInheritedDuplicates) {
      // Removes what this blueprint overrides before its own are added. A parent with speed and
      // color and a child with speed and size give color, the child's speed, size.
      std::erase_if(
          all, [&](const Property& inherited) { return blueprint.GetProperty(inherited->_name, false) != nullptr; });
    }
    all.insert(all.end(), blueprint._properties.begin(), blueprint._properties.end());
  };
  const BlueprintList ancestors = GetAncestors(inList);
  // Walks from the root downwards, so that nearer blueprints replace the properties of farther
  // ones.
  for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor) add(**ancestor);
  add(*this);
  return all;
}

DataBlueprint::Pointer DataBlueprint::GetRootPropertyOwner(const std::string& propertyName, List inList) {
  Pointer owner = shared_from_this();
  for (const Pointer& ancestor : GetAncestors(inList)) {
    // Does not stop at the first match, so the farthest ancestor with the property wins. If none
    // has it, the result is this blueprint, whether or not it has the property itself.
    if (ancestor->GetProperty(propertyName, false)) owner = ancestor;
  }
  return owner;
}

template <class T>
std::optional<T> DataBlueprint::TryGet(const std::string& name) const {
  const Property property = GetProperty(name);
  const Value value = property ? property->_pValue() : Value();
  const T* fitting = value.As<T>();
  // Copies the value out, because the pointer leads into the local Value.
  return fitting ? std::optional(*fitting) : std::nullopt;
}

std::optional<int32_t> DataBlueprint::TryGetInt(const std::string& name) const { return TryGet<int32_t>(name); }

std::optional<float> DataBlueprint::TryGetFloat(const std::string& name) const { return TryGet<float>(name); }

std::optional<std::string> DataBlueprint::TryGetString(const std::string& name) const {
  return TryGet<std::string>(name);
}

std::optional<bool> DataBlueprint::TryGetBool(const std::string& name) const { return TryGet<bool>(name); }

DataBlueprint::Property DataBlueprint::RemoveOwnProperty(const std::string& name) {
  Property removed = GetProperty(name, false);
  std::erase(_properties, removed);
  return removed;
}

void DataBlueprint::DeleteProperty(const Property& property, EDeletePropertyType type, List inList) {
  if (property) DeleteProperty(property->_name, type, inList);
}

// The name is a copy, as the other overload passes the name of a property that is about to leave
// its list.
void DataBlueprint::DeleteProperty(std::string name, EDeletePropertyType type, List inList) {
  const Property removed = RemoveOwnProperty(name);
  if (type == EDeletePropertyType::All) {
    for (const Pointer& descendant : GetDescendants(inList)) descendant->RemoveOwnProperty(name);
  } else if (type == EDeletePropertyType::MoveToChildren && removed) {
    for (const Pointer& child : GetChildren(inList)) {
      // A child with its own override keeps it. The others get separate clones, so a later edit in
      // one child does not show in another. Deeper levels inherit from these children and need no
      // copy.
      if (!child->GetProperty(name, false)) child->_properties.push_back(removed->Clone());
    }
  }
}

void DataBlueprint::CopyProperties(const DataBlueprint& from) {
  for (const Property& theirs : from._properties) {
    const Property own = GetProperty(theirs->_name, false);
    // A property that exists already takes over only the value and keeps its own description and
    // type. Copying from itself adds nothing, since each name is found.
    own ? own->_pValue(theirs->_pValue()) : _properties.push_back(theirs->Clone());
  }
}

void DataBlueprint::UpdateChildrensOverridingProperties(List inList, const PropertyList* rootProperties) {
  for (const Pointer& descendant : GetDescendants(inList)) {
    for (const Property& root : rootProperties ? *rootProperties : _properties) {
      const Property overriding = descendant->GetProperty(root->_name, false);
      // Descendants that merely inherit the property need no update. For overriding ones the
      // definition follows the root, while their value stays.
      if (!overriding) continue;
      overriding->_objectMemberName = root->_objectMemberName;
      overriding->_description = root->_description;
      overriding->_valueType = root->_valueType;
    }
  }
}

void DataBlueprint::SetNameOfPropertyInChildren(List inList, std::string currName, std::string newName) {
  // Reaches direct children only, and leaves this blueprint's own property as it is.
  for (const Pointer& child : GetChildren(inList)) {
    if (const Property property = child->GetProperty(currName, false)) property->_name = newName;
  }
}

void DataBlueprint::SetNameRecursively(std::string newName, List inList) {
  // Must run before _name changes, because GetChildren finds the children by the old name. Only
  // direct children store it, so deeper levels need no change.
  for (const Pointer& child : GetChildren(inList)) child->_parentBlueprintName = newName;
  _name = std::move(newName);
}

std::string DataBlueprint::GetNextNewPropertyName(List inList) const {
  // Inherited names are taken into account too, since a new property with one of them would act as
  // an override.
  return NextNumberedName(GetAllProperties(false, inList), NEW_PROPERTY_NAME, "");
}

std::string DataBlueprint::GetPropertiesInfo(List) const {
  if (_properties.empty()) return "Contains no properties";
  std::string info = "Properties:";
  // Lists own properties only, so a blueprint that just inherits is reported as having none.
  for (const Property& property : _properties) info += Format("\n• {}: {}", property->_name, property->ValueText());
  return info;
}

}  // namespace DataBlueprints
