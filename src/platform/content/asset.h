#pragma once

#include <string>

#include "platform/base/trackable.h"
#include "platform/reflect/reflect.h"

// Data that objects share through std::shared_ptr: a picture, a sound, a material, a table of settings.
// A registered subclass can be written in JSON, inside a scene or as a file under assets/.
class Asset : public Trackable {
 public:
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  std::string ToString() const override { return _name + " (" + Trackable::ToString() + ")"; }

 private:
  std::string _name;

  VELTO_RECORD(Asset, _name)
};
