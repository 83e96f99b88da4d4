#pragma once

// Internal to the model loader: what one model may cost at most. A file of a few kilobytes can describe a model of
// gigabytes, so its lists are counted before the parser spends on them, and the data that it reads and the sizes that
// its pictures claim are counted before anything is made of them. A model over any limit is refused with an error that
// names what it has too much of. The game's own models stay far inside every one.

#include <cstddef>
#include <string_view>

namespace GltfBudget {

constexpr size_t DESCRIPTION_BYTES = 1 << 20;  // the JSON
constexpr size_t VALUES = 100'000;             // in the JSON, each of which the parser keeps
// Of the file, and again of what is read out of it, since a small file can name the same data any number of times.
constexpr size_t BYTES = 64 << 20;
constexpr size_t NODES = 10'000;
constexpr size_t MESHES = 1'000;
constexpr size_t PRIMITIVES = 1'000;  // in all meshes
constexpr size_t PRIMITIVES_IN_A_MESH = 100;
constexpr size_t MATERIALS = 1'000;
constexpr size_t CLIPS = 100;
constexpr size_t TRACKS = 10'000;           // the channels of all clips
constexpr size_t PIXELS = 16 << 20;         // that all pictures claim together, each as often as a texture uses it
constexpr size_t ITEMS_IN_A_LIST = 10'000;  // in any other list of the description: accessors, buffer views...

// Raises an Error for a description over the budget, too deeply nested, with an index that is no whole number in range
// of the list that it points into, or with what the parser would read wrong in silence: a size, place or other integer
// that is negative, too large for the parser or written with a decimal point, or a node's matrix or parts that are not
// lists of as many numbers as the format wants, or both. A buffer view's stride that the format forbids is named too,
// which the parser would name wrong or take for none, and a sparse accessor's list in a buffer view with a target,
// which the parser would drop.
void Check(std::string_view json);

}  // namespace GltfBudget
