/*
 * Turns a link name into a location and moves there. FollowLink finds the link's data among the
 * location's own links or the Global ones of enclosing levels, ResolveLocation reduces conditions
 * and switches to a target, and GotoLocation sorts out special targets before a plain one goes to
 * AddLocation. A link found at an outer level also changes the link space, so that its target is
 * resolved from that level. Resolving rewrites the data it works on and therefore needs a copy.
 */
#include <algorithm>
#include <utility>

#include "core/data/json/json_editing.h"
#include "navigation/flow/flow_chart.h"
#include "navigation/flow/flow_json.h"
#include "platform/base/log.h"
#include "platform/text/format.h"

namespace {

struct LinkMatch {
  JsonNode ExactOrWildcard() const { return exact ? exact : wildcard; }

  JsonNode exact;
  JsonNode wildcard;  // the last one in the list
};

// The first exact match ends the search and drops any wildcard seen before it. Anything but an
// array gives an empty match.
LinkMatch FindLinkData(const std::string& link, const JsonNode& linkDataList) {
  LinkMatch match;
  if (!linkDataList.Is(JsonType::Array)) return match;
  for (const JsonNode& candidate : linkDataList.Elements()) {
    const std::string name = FlowJson::GetString(candidate, "link").value_or("");
    if (!name.empty() && name == link) return {candidate, nullptr};
    if (name == FlowChart::WILDCARD) match.wildcard = candidate;
  }
  return match;
}

bool IsCaseValue(const JsonNode& value) { return value.Is(JsonType::String) || value.Is(JsonType::Int); }

}  // namespace

bool FlowChart::FollowLink(std::string link) {
  if (link != BACK_LINK) return FollowLink(std::move(link), nullptr, false, !_isOldGlobalLinkBehaviour);

  // Only an exact link of the current location can override going back; wildcards and global links
  // are passed over. If that link is missing or cannot be followed, the history decides.
  const JsonNode ownLink = FindLinkData(link, _pCurrentLocationLinks()).exact;
  return (ownLink && FollowLink(link, ownLink, false, false)) || GoBack(link, ownLink, "");
}

bool FlowChart::FollowLink(std::string link, JsonNode linkDataOverride, bool isForceRootGlobalLink,
                           bool isSearchGlobalLinks) {
  std::string linkSpace = GetParentLocation(_currentLocation);
  JsonNode linkData = linkDataOverride;
  // Without an override the usual search runs and may change linkSpace. An object is the link
  // itself, and any other override is treated as a list to search.
  if (!linkData) {
    linkData = FindLink(link, linkSpace, isSearchGlobalLinks);
  } else if (!linkData.Is(JsonType::Object)) {
    linkData = FindLinkData(link, linkData).ExactOrWildcard();
  }
  if (!linkData) {
    Log::Warning(Format("{}From location '{}', cannot follow unknown link: {}", _pLogTag(), _currentLocation, link));
    return false;
  }

  std::string target;
  if (linkData.Has(platform)) {
    Log::Warning(Format("{}Legacy support for platform links..switch links are preferred!", _pLogTag()));
    target = FlowJson::GetString(linkData, platform).value_or("");
  } else {
    linkData = Extensions::DeepCopyJson(linkData);  // resolving rewrites it
    target = ResolveLocation(linkData);
  }
  return GotoLocation(target, linkSpace, link, linkData, isForceRootGlobalLink);
}

bool FlowChart::FollowGlobalLink(std::string name) {
  if (!_isOldGlobalLinkBehaviour) {
    Log::Error(Format("{}FollowGlobalLink is unsupported", _pLogTag()));
    return false;
  }
  const JsonNode globalData = _flowData.Find("Global");
  if (!globalData) {
    Log::Warning(Format("{}No global links", _pLogTag()));
    return false;
  }

  const std::string failure = Format("{}Cannot follow unknown global link: {}", _pLogTag(), name);
  const JsonNode linkData = FindLinkData(name, FlowJson::Get(globalData, "links")).exact;
  if (!linkData) {
    Log::Warning(failure + ", and no local version in current location");
    return false;
  }
  // With preferLocal the current location's own links are used, without a global search. Otherwise
  // the data found here is used, and its target is resolved from the root even inside a sub-flow.
  const bool prefersLocal = FlowJson::GetBool(linkData, "preferLocal").value_or(false);
  if (prefersLocal ? FollowLink(name, nullptr, false, false) : FollowLink(name, linkData, true, false)) return true;
  Log::Warning(failure);
  return false;
}

bool FlowChart::GotoLocation(std::string location, std::string linkSpace, std::string link, JsonNode linkData,
                             bool isForceRootGlobalLink) {
  if (isForceRootGlobalLink) linkSpace.clear();
  const auto after = [&](std::string_view prefix) { return location.substr(prefix.size()); };

  // False means that nothing was followed, so a back link with such a target still falls through
  // to GoBack.
  if (location.empty() || location == LOCATION_IGNORE_LINK) return false;
  if (location == WILDCARD) return FollowBookmark(link, linkData);
  // The whole name is tested before the prefix, because a bare name also starts with itself and
  // would leave an empty rest.
  if (location == PREVIOUS_LOCATION) return GoBack(link, linkData, "");
  if (location.starts_with(PREVIOUS_LOCATION)) {
    return GoBack(link, linkData, GetGlobalLocation(after(PREVIOUS_LOCATION), linkSpace));
  }
  if (location == EXIT_FLOW) return ExitSubFlow(link);
  // Text after the prefix names the link to follow from the host; without it the same link is used
  // again there.
  if (location.starts_with(EXIT_FLOW)) return ExitSubFlow(after(EXIT_FLOW));
  return AddLocation(GetGlobalLocation(location, linkSpace), link, linkData);
}

// An exact local link wins, then a global one, be it exact or wildcard, and a local wildcard comes
// last. linkSpace changes only when a global link is found.
JsonNode FlowChart::FindLink(const std::string& link, std::string& linkSpace, bool isSearchGlobalLinks) {
  const LinkMatch local = FindLinkData(link, _pCurrentLocationLinks());
  if (local.exact) return local.exact;
  const JsonNode global = isSearchGlobalLinks ? FindGlobalLink(link, linkSpace) : nullptr;
  return global ? global : local.wildcard;
}

// Searches outwards from `parentLocation`, which becomes the level that has the link.
JsonNode FlowChart::FindGlobalLink(const std::string& link, std::string& parentLocation) const {
  for (std::string level = parentLocation;; level = GetParentLocation(level)) {
    const JsonNode links = FlowJson::Get(_flowData.Find(GetGlobalLocation("Global", level)), "links");
    if (const JsonNode found = FindLinkData(link, links).ExactOrWildcard()) {
      parentLocation = level;
      return found;
    }
    // The empty level is the root and is tested after its own search, so from A.B the order is
    // A.B, A, root.
    if (level.empty()) return nullptr;
  }
}

// Empty when the link leads nowhere.
std::string FlowChart::ResolveLocation(const JsonNode& linkData) const {
  // Each round swaps one conditional or switch for its chosen branch until a location appears. If
  // a condition picks the text Shop, TakeBranch stores it as the location and the next round
  // returns it. If it picks an object holding a switchLink, the next round resolves that switch.
  while (true) {
    if (const auto location = FlowJson::GetString(linkData, "location")) return *location;
    const JsonNode condData = FlowJson::Get(linkData, "conditionalLink", JsonType::Object);
    if (condData && ResolveConditionalLink(linkData, condData)) continue;
    const JsonNode switchData = FlowJson::Get(linkData, "switchLink", JsonType::Object);
    if (!switchData || !ResolveSwitchLink(linkData, switchData)) return "";
  }
}

bool FlowChart::ResolveConditionalLink(const JsonNode& linkData, const JsonNode& condData) const {
  // With neither a condition nor an expression, the false branch is taken.
  bool isTrue = false;
  if (const JsonNode condition = condData.Find("condition")) {
    isTrue = GetFlowCondition(condition.ToString());
  } else if (const JsonNode expression = condData.Find("conditionExp")) {
    const JsonNode result = EvaluateFlowExpression(expression);
    // Leaves the conditional in place, and ResolveLocation goes on to a switchLink in the same
    // data.
    if (!result.Is(JsonType::Boolean)) return false;
    isTrue = result.AsBool();
  }
  // The node is changed through a const reference, so the caller sees the removal. Without it the
  // next round could meet the same conditional again.
  linkData.Remove("conditionalLink");
  return TakeBranch(linkData, condData.Find(isTrue ? "locationTrue" : "locationFalse"));
}

bool FlowChart::ResolveSwitchLink(const JsonNode& linkData, const JsonNode& switchData) const {
  const std::optional<std::string> name = FlowJson::GetString(switchData, "switchVar");
  if (!name) {
    Log::Error(Format("{}Missing or invalid switch variable", _pLogTag()));
    return false;
  }

  JsonNode value = GetFlowVariable(*name);
  if (!value) {
    Log::Warning(Format("{}Switch variable '{}' cannot be found", _pLogTag(), *name));
  } else if (!IsCaseValue(value)) {
    Log::Warning(Format("{}Switch variable '{}' cannot be used, due to type '{}'", _pLogTag(), *name, value.Type()));
    // A null value still leads on to locationDefault, so a bad variable does not by itself make
    // the link fail.
    value = nullptr;
  }
  linkData.Remove("switchLink");
  return TakeBranch(linkData, GetSwitchLinkLocationData(switchData, value));
}

// Follows gotoCase redirections to the final branch. For the value 1, a locationCase_1 with
// gotoCase 2 leads to locationCase_2, which is returned if it redirects no further. A missing case
// or an unusable value falls back to locationDefault, which may redirect too.
JsonNode FlowChart::GetSwitchLinkLocationData(const JsonNode& switchData, JsonNode caseValueData) const {
  std::vector<JsonNode> visited;
  while (true) {
    JsonNode branch;
    if (IsCaseValue(caseValueData)) {
      branch = switchData.Find("locationCase_" + caseValueData.ToString());
    } else if (caseValueData) {
      Log::Warning(Format("{}Switch case value cannot be used, due to type '{}'", _pLogTag(), caseValueData.Type()));
    }
    if (!branch) branch = switchData.Find("locationDefault");

    caseValueData = FlowJson::Get(branch, "gotoCase");
    if (!caseValueData) return branch;
    // A branch met twice would name the same next case for ever. The null result makes the link
    // lead nowhere.
    if (std::ranges::count(visited, branch) > 0) {
      Log::Error(Format("{}Switch cases go round in circles", _pLogTag()));
      return nullptr;
    }
    visited.push_back(branch);
  }
}

// A text becomes the location, and an object's members are merged into the link data for another
// round. A missing branch fails quietly, other types with an error.
bool FlowChart::TakeBranch(const JsonNode& linkData, const JsonNode& branch) const {
  if (branch.Is(JsonType::String)) {
    linkData.Set("location", branch);
    return true;
  }
  if (branch.Is(JsonType::Object)) return Extensions::MergeJsonObjectChildren(linkData, branch);
  if (branch) Log::Error(Format("{}Unsupported location data type: {}", _pLogTag(), branch.Type()));
  return false;
}
