#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/content/document_node.h"
#include "platform/geometry/quaternion.h"
#include "platform/reflect/type.h"

class Component;
class SceneObject;

// Fills reflected values from a scene document. Internal to the scene reader.
class FieldReader {
 public:
  // Finds the object at a reference's path; null when there is none.
  using FindObject = std::function<SceneObject*(std::string_view path)>;

  FieldReader(std::string filePath, FindObject findObject)
      : _filePath(std::move(filePath)), _findObject(std::move(findObject)) {}

  void Read(const DocumentNode& node, const Value& target) const;
  // Every key but `ownKey` must be a field.
  void ReadFields(const DocumentNode& node, const Value& target, std::string_view ownKey) const;
  std::shared_ptr<Asset> ReadNewAsset(const DocumentNode& node, const std::type_info& defaultType) const;

  // Null, after logging, for a model that cannot be loaded.
  SceneObject* ReadTemplate(const DocumentNode& node, std::string_view name) const;
  // For a path that leads nowhere. That is a fault, unless a missing model may be the reason.
  void ReportDangling(const DocumentNode& node, std::string_view path) const;

  static Vector3 ReadVector3(const DocumentNode& node);
  static int ReadLayer(const DocumentNode& node);

 private:
  // The short form of a record: a list of its first fields, or the very first alone.
  void ReadFieldsInOrder(const DocumentNode& node, const Value& target) const;
  void ReadReference(const DocumentNode& node, const Value& target) const;
  void ReadAssetField(const DocumentNode& node, const Value& target) const;
  void LogMissing(const DocumentNode& node, std::string_view name) const;

  std::string _filePath;
  FindObject _findObject;
};

// "Collider" or "Collider#2": a component's class, and which of an object's components of that class is meant.
struct ComponentKey {
  static ComponentKey Parse(const DocumentNode& node, std::string_view text);
  // Null when the object has too few.
  Component* FindOn(const SceneObject& object) const;

  const Type* type;
  int ordinal;
};
