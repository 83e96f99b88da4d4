#pragma once

#include <string_view>

#include "core/data/json/json_node.h"

// Builds every tree that comes from text. Documents and stored values rely on its rules:
//   - a null member reads as the String "Null", and a null element is dropped;
//   - "{}" is a None node, and a repeated key keeps its first position and its last value;
//   - a number with a point or an exponent is a Double, any other an Int where it fits and else a Long;
//   - a text without a single object member, such as "[1, 2]", gives no tree.
namespace JsonMapperLite {

// Bounds the recursion of everything that walks a tree, since texts also come from servers.
constexpr int MAX_DEPTH = 200;

// Allows comments. Raises an Error for bad syntax, an integer beyond 64 bits, or nesting beyond MAX_DEPTH.
JsonNode ToObject(std::string_view json);

}  // namespace JsonMapperLite
