#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "save/slots/persistent.h"

// The base of a component that the SaveDataFacade keeps. A subclass gives at least its persistenceKey.
class PersistentBehaviour : public Component, public IPersistent {
 public:
  // Its saved text as a JSON string.
  std::string ToString() const override;
  void FromString(std::string_view json);

  void Load(const JsonNode&) override {}
  std::optional<std::string> Save() const override { return std::nullopt; }
  VeltoEncryption encryption() const override { return _encryption; }
  bool isGlobal() const override { return false; }
  std::string persistenceKey() const override;
  bool markedForSave() const override { return _markedForSave; }
  void markedForSave(bool isMarked) override { _markedForSave = isMarked; }

 protected:
  VeltoEncryption _encryption = VeltoEncryption::None;

 private:
  bool _markedForSave = false;

  VELTO_REFLECT(PersistentBehaviour, Component, _encryption)
};
