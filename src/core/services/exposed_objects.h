#pragma once

#include <optional>
#include <unordered_map>

#include "core/services/exposed_registry.h"
#include "platform/text/text.h"

// Lets code find the scene's objects, and groups of them, by names that the scene gives. Case is ignored.
class ExposedObjects : public ExposedRegistry<ExposedObjects> {
 public:
  static constexpr char LOG_TAG[] = "[ExposedObjects] ";

  class IObjectList {
   public:
    virtual ~IObjectList() = default;
    // In upper case.
    virtual std::string _pName() const = 0;
    virtual int _pCount() const = 0;
    virtual Handle<SceneObject> Item(int index) const = 0;
  };

  class SingleObject : public IObjectList {
   public:
    std::string _pName() const override { return Text::ToUpper(_name); }
    int _pCount() const override { return 1; }
    Handle<SceneObject> Item(int index) const override { return index == 0 ? _target : nullptr; }

   private:
    std::string _name;
    Handle<SceneObject> _target;

    VELTO_RECORD(SingleObject, _name, _target)
  };

  class ObjectGroup : public IObjectList {
   public:
    std::string _pName() const override { return Text::ToUpper(_name); }
    int _pCount() const override { return static_cast<int>(_targets.size()); }
    Handle<SceneObject> Item(int index) const override { return _targets.at(index); }

   private:
    std::string _name;
    std::vector<Handle<SceneObject>> _targets;

    VELTO_RECORD(ObjectGroup, _name, _targets)
  };

  // Null when unknown. Of two with one name the last wins, groups coming last; before the first frame, the first does.
  std::shared_ptr<const IObjectList> FindObjects(std::optional<std::string_view> name) const;
  void RefreshDict(bool isFullRefresh);

 protected:
  void OnFirstFrame() override { RefreshDict(true); }

 private:
  std::vector<std::shared_ptr<SingleObject>> _singleObjects;
  std::vector<std::shared_ptr<ObjectGroup>> _objectGroups;
  std::optional<std::unordered_map<std::string, std::shared_ptr<const IObjectList>>> _dict;

  VELTO_REFLECT(ExposedObjects, Component, _singleObjects, _objectGroups)
};
