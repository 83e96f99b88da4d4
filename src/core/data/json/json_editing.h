#pragma once

#include <string>

#include "core/data/json/json_node.h"

// Copying, merging and pruning JSON trees.
namespace Extensions {

JsonNode DeepCopyJson(const JsonNode& src);

// A new Object: a copy of objA with objB merged in. An argument that is not an Object counts as an empty one.
JsonNode MergeJsonObjects(const JsonNode& objA, const JsonNode& objB);

// Merges objB into objA: objects member by member, while any other value, an array too, is replaced by a copy.
// False, with no change, unless both are Objects.
bool MergeJsonObjectChildren(const JsonNode& objA, const JsonNode& objB);

// Sets each member of `root` in `data` as well. The two then share those nodes.
void AddChildren(const JsonNode& data, const JsonNode& root);

// These do nothing where there is no such child. The second looks for that very node, not for an equal one.
void TryRemove(const JsonNode& thisData, const std::string& key);
void TryRemove(const JsonNode& thisData, const JsonNode& childData);

}  // namespace Extensions
