#pragma once

#include <optional>
#include <string>

#include "core/data/json/json_node.h"
#include "save/scramblers/encryption.h"

// An object that the SaveDataFacade keeps. It is held by Handle, so it must be a Trackable.
class IPersistent {
 public:
  virtual ~IPersistent() = default;

  // The node is missing when nothing is stored, or nothing readable.
  virtual void Load(const JsonNode& data) = 0;
  // Its state as JSON text; none leaves what is stored as it is.
  virtual std::optional<std::string> Save() const = 0;

  virtual VeltoEncryption encryption() const = 0;
  // Kept once for all slots.
  virtual bool isGlobal() const = 0;
  virtual std::string persistenceKey() const = 0;
  // Saving reads the mark and never clears it.
  virtual bool markedForSave() const = 0;
  virtual void markedForSave(bool isMarked) = 0;
};
