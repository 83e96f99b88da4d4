/*
 * Looks names up in a dictionary keyed by upper-case name, which RefreshDict builds from both
 * lists. Until it exists, FindObjects scans the lists directly, so lookups also work before the
 * first frame. The name asked for is put in upper case first, to match what _pName gives.
 */
#include "core/services/exposed_objects.h"

#include "platform/base/log.h"

namespace {

template <class T>
std::shared_ptr<T> FindInList(const std::vector<std::shared_ptr<T>>& list, const std::string& upperName) {
  for (const std::shared_ptr<T>& entry : list) {
    // Empty entries in the list are passed over, as they also are in RefreshDict.
    if (entry && entry->_pName() == upperName) return entry;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<const ExposedObjects::IObjectList> ExposedObjects::FindObjects(
    std::optional<std::string_view> name) const {
  if (!name) {
    Log::Error(Format("{}null name", LOG_TAG), this);
    return nullptr;
  }
  const std::string key = Text::ToUpper(*name);
  if (_dict) {
    const auto found = _dict->find(key);
    return found == _dict->end() ? nullptr : found->second;
  }
  if (auto single = FindInList(_singleObjects, key)) return single;
  return FindInList(_objectGroups, key);
}

void ExposedObjects::RefreshDict(bool isFullRefresh) {
  // Without a full refresh, names whose entries have left the lists can still be found.
  if (isFullRefresh || !_dict) _dict.emplace();
  const auto enter = [this](const auto& list) {
    for (const auto& entry : list) {
      if (entry) (*_dict)[entry->_pName()] = entry;
    }
  };
  enter(_singleObjects);
  enter(_objectGroups);
}
