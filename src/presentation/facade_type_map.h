#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/component.h"

// The messages of a FacadeTypeMap, each with its facade's tag. An entry's index or a type's name goes between or after.
struct FacadeTypeWording {
  std::string_view notInitialized;  // "[ObjectSpawnFacade] Not initialized"
  std::string_view noInfo;          // "[ObjectSpawnFacade] No info for object type: "
  std::string_view noServer;        // "[ObjectSpawnFacade] No spawner for object type: "
  std::string_view entry;           // "[ObjectSpawnFacade] Object type "
  std::string_view duplicate;       // " is duplicate"
  std::string_view entryNoServer;   // " has no spawner"
};

// How a facade finds the component that serves a type id. Info is an entry of the facade's list, with a _type and with
// the handle that SERVER points to. The facade owns both the map and the list.
template <class Info, auto SERVER>
class FacadeTypeMap {
 public:
  using Type = decltype(Info::_type);
  using Server = std::remove_cvref_t<decltype(std::declval<Info>().*SERVER)>;

  FacadeTypeMap(const Component& facade, const std::vector<Info>& list, FacadeTypeWording wording)
      : _facade(facade), _list(list), _wording(wording) {}

  void Initialize() {
    Refresh();
    _isInitialized = true;
  }

  // The first complete entry of a type wins. The errors give an entry's place in the list, not its type.
  void Refresh() {
    _places.emplace();
    for (size_t i = 0; i < _list.size(); ++i) {
      if (_places->contains(_list[i]._type)) {
        Log::Error(Format("{}{}{}", _wording.entry, i, _wording.duplicate), &_facade.Owner());
      } else if (!(_list[i].*SERVER)) {
        Log::Error(Format("{}{}{}", _wording.entry, i, _wording.entryNoServer), &_facade.Owner());
      } else {
        _places->emplace(_list[i]._type, i);
      }
    }
  }

  // Null when there is none. Before the first refresh it searches the list.
  const Info* Find(Type type) const {
    if (_places) return _places->contains(type) ? &_list.at(_places->at(type)) : nullptr;
    const auto found = std::ranges::find(_list, type, &Info::_type);
    return found == _list.end() ? nullptr : &*found;
  }

  // None, with a warning, before Initialize or when nothing serves the type.
  Server ServerOrWarn(Type type) const {
    const Info* info = Find(type);
    if (!_isInitialized) {
      Log::Warning(_wording.notInitialized, &_facade.Owner());
    } else if (!info || !(info->*SERVER)) {
      Log::Warning(Format("{}{}", info ? _wording.noServer : _wording.noInfo, type), &_facade.Owner());
    } else {
      return info->*SERVER;
    }
    return nullptr;
  }

 private:
  const Component& _facade;
  const std::vector<Info>& _list;
  FacadeTypeWording _wording;
  std::optional<std::map<Type, size_t>> _places;
  bool _isInitialized = false;
};
