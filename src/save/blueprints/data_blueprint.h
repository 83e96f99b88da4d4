#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "save/blueprints/data_blueprint_property.h"

namespace DataBlueprints {

class DataBlueprint;

using BlueprintList = std::vector<std::shared_ptr<DataBlueprint>>;
using PropertyList = std::vector<std::shared_ptr<DataBlueprintProperty>>;

enum class EDeletePropertyType { UntilOverride, MoveToChildren, All };
VELTO_ENUM(EDeletePropertyType, UntilOverride, MoveToChildren, All)

// A named set of typed properties, which inherits from its parent whatever it does not define itself. Always made as a
// shared_ptr. Relatives are looked up by name at each use, in `inList` or else in the BlueprintManager's registry, and
// a chain of parents that loops ends where it would repeat.
class DataBlueprint : public std::enable_shared_from_this<DataBlueprint> {
 public:
  using Pointer = std::shared_ptr<DataBlueprint>;
  using Property = std::shared_ptr<DataBlueprintProperty>;
  using List = const BlueprintList*;

  static constexpr char NONE[] = "[None]";
  static constexpr char NEW_PROPERTY_NAME[] = "Property";
  static constexpr int32_t INVALID_INT = 9898989;
  static constexpr float INVALID_FLOAT = 98989896.0f;
  static constexpr char INVALID_STRING[] = "INVALID";

  static std::string NameOrNone(const Pointer& blueprint) { return blueprint ? blueprint->_name : NONE; }

  DataBlueprint() = default;
  DataBlueprint(std::string name, std::string parentName);
  // Logs each unfit property and leaves it out. Raises an Error when the record is not an object.
  DataBlueprint(std::string name, const JsonNode& record);

  Pointer GetParent(List inList = nullptr) const;
  void SetParent(const Pointer& parent) { _parentBlueprintName = parent ? parent->_name : ""; }
  BlueprintList GetChildren(List inList = nullptr) const;
  bool HasChildren(List inList = nullptr) const { return !GetChildren(inList).empty(); }
  // Null for the last child, and for a blueprint without a parent.
  Pointer GetNextSibling(List inList = nullptr) const;
  int GetInheritanceLevel(List inList = nullptr) const;
  // "Animal/Horse/Pony"
  std::string GetInheritancePath(List inList = nullptr) const;
  // True for the blueprint itself too.
  bool HasBlueprintAsAncestor(const Pointer& blueprint, List inList = nullptr) const;

  Property GetProperty(const std::string& name, bool includeAncestors = true, List inList = nullptr) const;
  Property GetPropertyByObjectMemberName(const std::string& objectMemberName, bool includeAncestors = true,
                                         List inList = nullptr) const;
  // The root's come first. An overridden property is left out unless duplicates are asked for.
  PropertyList GetAllProperties(bool includeInheritedDuplicates = false, List inList = nullptr) const;
  // The most distant ancestor that defines it, else this blueprint.
  Pointer GetRootPropertyOwner(const std::string& propertyName, List inList = nullptr);

  // A property that is missing or of another kind gives the invalid value, or false.
  int32_t GetInt(const std::string& name) const { return TryGetInt(name).value_or(INVALID_INT); }
  float GetFloat(const std::string& name) const { return TryGetFloat(name).value_or(INVALID_FLOAT); }
  std::string GetString(const std::string& name) const { return TryGetString(name).value_or(INVALID_STRING); }
  bool GetBool(const std::string& name) const { return TryGetBool(name).value_or(false); }
  std::optional<int32_t> TryGetInt(const std::string& name) const;
  std::optional<float> TryGetFloat(const std::string& name) const;
  std::optional<std::string> TryGetString(const std::string& name) const;
  std::optional<bool> TryGetBool(const std::string& name) const;

  void DeleteProperty(const Property& property, EDeletePropertyType type, List inList = nullptr);
  void DeleteProperty(std::string name, EDeletePropertyType type, List inList = nullptr);
  // Takes the other's own properties; of those that it has already, only the values.
  void CopyProperties(const DataBlueprint& from);
  // Passes the member names, descriptions and kinds of its own properties, or of those given, to every override below.
  void UpdateChildrensOverridingProperties(List inList = nullptr, const PropertyList* rootProperties = nullptr);
  // Reaches direct children only.
  void SetNameOfPropertyInChildren(List inList, std::string currName, std::string newName);
  // Renames it without orphaning its children.
  void SetNameRecursively(std::string newName, List inList = nullptr);
  // "Property", "Property2", and so on.
  std::string GetNextNewPropertyName(List inList = nullptr) const;
  std::string GetPropertiesInfo(List inList = nullptr) const;

  std::string _name;
  std::string _parentBlueprintName;  // empty for none
  PropertyList _properties;

 private:
  // Nearest first.
  BlueprintList GetAncestors(List inList) const;
  BlueprintList GetDescendants(List inList) const;
  Property FindProperty(std::string DataBlueprintProperty::*field, const std::string& text, bool includeAncestors,
                        List inList) const;
  template <class T>
  std::optional<T> TryGet(const std::string& name) const;
  Property RemoveOwnProperty(const std::string& name);
};

}  // namespace DataBlueprints
