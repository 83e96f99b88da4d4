#include "platform/model/gltf_budget.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/error.h"
#include "platform/text/format.h"
#include "platform/text/text.h"

namespace {

constexpr size_t DEEPEST = 64;
constexpr std::string_view ANY = "*";  // a step that is an element of an array, or any key in a pattern

using Path = std::vector<std::string>;

// Where a document puts an index, and the list that it points into. The parser reads each index into an int, and
// would take a larger one for another.
struct IndexPlace {
  std::vector<std::string_view> pattern;
  std::string_view list, what;
};

const std::array INDEX_PLACES = {
    IndexPlace{{"scene"}, "scenes", "scene"},
    IndexPlace{{"scenes", ANY, "nodes", ANY}, "nodes", "node"},
    IndexPlace{{"nodes", ANY, "children", ANY}, "nodes", "node"},
    IndexPlace{{"nodes", ANY, "mesh"}, "meshes", "mesh"},
    IndexPlace{{"nodes", ANY, "skin"}, "skins", "skin"},
    IndexPlace{{"nodes", ANY, "camera"}, "cameras", "camera"},
    IndexPlace{{"meshes", ANY, "primitives", ANY, "indices"}, "accessors", "accessor"},
    IndexPlace{{"meshes", ANY, "primitives", ANY, "material"}, "materials", "material"},
    IndexPlace{{"meshes", ANY, "primitives", ANY, "attributes", ANY}, "accessors", "accessor"},
    IndexPlace{{"meshes", ANY, "primitives", ANY, "targets", ANY, ANY}, "accessors", "accessor"},
    IndexPlace{{"materials", ANY, ANY, "index"}, "textures", "texture"},
    IndexPlace{{"materials", ANY, "pbrMetallicRoughness", ANY, "index"}, "textures", "texture"},
    IndexPlace{{"textures", ANY, "source"}, "images", "image"},
    IndexPlace{{"textures", ANY, "sampler"}, "samplers", "sampler"},
    IndexPlace{{"images", ANY, "bufferView"}, "bufferViews", "buffer view"},
    IndexPlace{{"accessors", ANY, "bufferView"}, "bufferViews", "buffer view"},
    IndexPlace{{"accessors", ANY, "sparse", ANY, "bufferView"}, "bufferViews", "buffer view"},
    IndexPlace{{"bufferViews", ANY, "buffer"}, "buffers", "buffer"},
    IndexPlace{{"animations", ANY, "channels", ANY, "target", "node"}, "nodes", "node"},
    IndexPlace{{"animations", ANY, "channels", ANY, "sampler"}, "", "sampler"},  // of its own clip
    IndexPlace{{"animations", ANY, "samplers", ANY, "input"}, "accessors", "accessor"},
    IndexPlace{{"animations", ANY, "samplers", ANY, "output"}, "accessors", "accessor"},
    IndexPlace{{"skins", ANY, "joints", ANY}, "nodes", "node"},
    IndexPlace{{"skins", ANY, "skeleton"}, "nodes", "node"},
    IndexPlace{{"skins", ANY, "inverseBindMatrices"}, "accessors", "accessor"},
};

// Where the format wants an integer that is not negative, the item of the list at the top that holds it, the most that
// the parser keeps of it, and the item of a list within that one. The parser would drop an optional one written with a
// decimal point or an exponent, as 36.0 is, take a negative one for its default, for none or for a huge size, and one
// over what it keeps for another, as a mode of 4294967300 for 4, all in silence, and build the model from the wrong
// bytes.
struct IntegerPlace {
  std::vector<std::string_view> pattern;
  std::string_view what;
  uint64_t most;
  std::string_view inner = "";
};

constexpr uint64_t IN_AN_INT = std::numeric_limits<int>::max(), IN_A_SIZE = std::numeric_limits<size_t>::max();

const std::array INTEGER_PLACES = {
    IntegerPlace{{"accessors", ANY, "byteOffset"}, "accessor", IN_A_SIZE},
    IntegerPlace{{"accessors", ANY, "componentType"}, "accessor", IN_AN_INT},
    IntegerPlace{{"accessors", ANY, "count"}, "accessor", IN_A_SIZE},
    IntegerPlace{{"accessors", ANY, "sparse", "count"}, "accessor", IN_AN_INT},
    IntegerPlace{{"accessors", ANY, "sparse", ANY, "byteOffset"}, "accessor", IN_AN_INT},
    IntegerPlace{{"accessors", ANY, "sparse", "indices", "componentType"}, "accessor", IN_AN_INT},
    IntegerPlace{{"bufferViews", ANY, "byteOffset"}, "buffer view", IN_A_SIZE},
    IntegerPlace{{"bufferViews", ANY, "byteLength"}, "buffer view", IN_A_SIZE},
    IntegerPlace{{"bufferViews", ANY, "byteStride"}, "buffer view", IN_A_SIZE},
    IntegerPlace{{"bufferViews", ANY, "target"}, "buffer view", IN_AN_INT},
    IntegerPlace{{"buffers", ANY, "byteLength"}, "buffer", IN_A_SIZE},
    IntegerPlace{{"meshes", ANY, "primitives", ANY, "mode"}, "mesh", IN_AN_INT, "primitive"},
    IntegerPlace{{"materials", ANY, ANY, "texCoord"}, "material", IN_AN_INT},
    IntegerPlace{{"materials", ANY, "pbrMetallicRoughness", ANY, "texCoord"}, "material", IN_AN_INT},
    IntegerPlace{{"samplers", ANY, "magFilter"}, "sampler", IN_AN_INT},
    IntegerPlace{{"samplers", ANY, "minFilter"}, "sampler", IN_AN_INT},
    IntegerPlace{{"samplers", ANY, "wrapS"}, "sampler", IN_AN_INT},
    IntegerPlace{{"samplers", ANY, "wrapT"}, "sampler", IN_AN_INT},
};

// Where the format wants a node's matrix of 16 numbers, or its parts, which it may not have as well. The parser would
// take the parts for the matrix, drop a matrix that is not a list of numbers, and stop at the first item that is not a
// number, all in silence, and the loader would make up the numbers that are missing.
struct NumbersPlace {
  std::vector<std::string_view> pattern;
  size_t length;
};

const std::array NUMBERS_PLACES = {
    NumbersPlace{{"nodes", ANY, "matrix"}, 16},
    NumbersPlace{{"nodes", ANY, "translation"}, 3},
    NumbersPlace{{"nodes", ANY, "rotation"}, 4},
    NumbersPlace{{"nodes", ANY, "scale"}, 3},
};

enum class Shape { NUMBER, LIST, OTHER };

bool Matches(std::span<const std::string> path, std::span<const std::string_view> pattern) {
  if (path.size() != pattern.size()) return false;
  for (size_t i = 0; i < path.size(); ++i) {
    if (pattern[i] != ANY && pattern[i] != path[i]) return false;
  }
  return true;
}

// The most that the document holds of a list at the top, and the name of its items in an error.
size_t MostOf(std::string_view list) {
  using namespace GltfBudget;
  if (list == "nodes") return NODES;
  if (list == "meshes") return MESHES;
  if (list == "materials") return MATERIALS;
  if (list == "animations") return CLIPS;
  return ITEMS_IN_A_LIST;
}

std::string_view ItemsOf(std::string_view list) { return list == "animations" ? "clips" : list; }

// Reads the document as it goes, keeping no more of it than the way to the value in hand, the lengths of the lists
// and the largest index into each.
class Counter {
 public:
  bool start_object(size_t) { return Open("", Shape::OTHER); }
  bool start_array(size_t) { return Open(ANY, Shape::LIST); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(const std::string& name) {
    _path.back() = name;
    if (Matches(_path, NODE_KEYS) && _path[1] == ANY) NotePoseKey(name);
    return true;
  }

  bool null() { return Value(Shape::OTHER); }
  bool boolean(bool) { return Value(Shape::OTHER); }
  bool string(const std::string&) { return Value(Shape::OTHER); }
  bool binary(const nlohmann::json::binary_t&) { return Value(Shape::OTHER); }
  bool number_integer(int64_t number) {
    if (number < 0 && PlaceOfIndex()) Refuse(Format("{}", number));
    if (number < 0) CheckInteger(Format("{}", number), "is negative");
    return number < 0 ? Value(Shape::NUMBER) : number_unsigned(number);
  }
  bool number_unsigned(uint64_t number) {
    Value(Shape::NUMBER);
    CheckStride(static_cast<double>(number), Format("{}", number));
    if (const IntegerPlace* place = PlaceOfInteger(); place && number > place->most) {
      RefuseInteger(*place, Format("{}", number), "is too large");
    }
    NoteSparseView(number);
    if (const IndexPlace* place = PlaceOfIndex()) {
      std::optional<uint64_t>& largest = place->list.empty() ? _ownSampler : _largestIndex[place->list];
      largest = std::max(largest.value_or(0), number);
    }
    return true;
  }
  bool number_float(double number, const std::string& written) {
    if (PlaceOfIndex()) Refuse(written);
    if (number < 0) CheckInteger(written, "is negative");
    CheckStride(number, written);
    // An integer comes here only where it is too large for 64 bits.
    CheckInteger(written, written.find_first_of(".eE") == std::string::npos ? "is too large" : "is not an integer");
    return Value(Shape::NUMBER);
  }

  bool parse_error(size_t, const std::string&, const std::exception& error) {
    const std::string message = error.what();
    throw Error("its description is not JSON: " + message.substr(message.find("] ") + 2));
  }

  // Once the whole document is read. The parser drops a buffer view's target, or takes one from the view's use, and a
  // sparse accessor's lists may be in none that has one.
  void CheckSparseViews() const {
    for (const auto& [accessor, list, view] : _sparseViews) {
      if (view < _targets.size() && _targets[view]) {
        throw Error(Format(
            "accessor {}'s sparse {} are in buffer view {}, which has a target of {}: sparse indices and values may "
            "have none",
            accessor, list, view, *_targets[view]));
      }
    }
  }

  // Once the whole document is read.
  void CheckIndices() const {
    for (const IndexPlace& place : INDEX_PLACES) {
      const auto largest = _largestIndex.find(place.list);
      if (largest == _largestIndex.end()) continue;
      const auto length = _lengths.find(std::string(place.list));
      if (*largest->second >= (length == _lengths.end() ? 0 : length->second)) {
        throw Error(Format("there is no {} {}", place.what, *largest->second));
      }
    }
  }

 private:
  bool Open(std::string_view step, Shape shape) {
    Value(shape);
    if (_path.size() == DEEPEST) throw Error("it is nested too deeply");
    _path.emplace_back(step);
    _counts.push_back(0);
    return true;
  }

  bool Close() {
    if (const NumbersPlace* place = PlaceOfNumbers(Above()); place && _counts.back() != place->length) {
      throw Error(
          Format("node {}'s {} has {} numbers, not {}", _counts[1] - 1, _path[2], _counts.back(), place->length));
    }
    _path.pop_back();
    _counts.pop_back();
    if (IsAnimation()) {
      if (_ownSampler >= _ownSamplers) throw Error(Format("there is no sampler {}", *_ownSampler));
      _ownSampler.reset();
      _ownSamplers = 0;
    }
    return true;
  }

  // Counts the value, and counts it as an item of the list that holds it.
  bool Value(Shape shape) {
    if (++_values > GltfBudget::VALUES) TooMany("values in its description");
    CheckNumbers(shape);
    if (_path.empty() || _path.back() != ANY) return true;
    const size_t length = ++_counts.back();
    if (_path.size() == 2) {
      if (_path[0] == "nodes") _poseKeys = {};
      _lengths[_path[0]] = length;
      if (length > MostOf(_path[0])) TooMany(ItemsOf(_path[0]));
    } else if (Matches(_path, PRIMITIVES)) {
      if (length > GltfBudget::PRIMITIVES_IN_A_MESH) TooMany("primitives in a mesh");
      if (++_primitives > GltfBudget::PRIMITIVES) TooMany("primitives");
    } else if (Matches(_path, TRACKS)) {
      if (++_tracks > GltfBudget::TRACKS) TooMany("tracks");
    } else if (Matches(_path, SAMPLERS)) {
      _ownSamplers = length;
    }
    return true;
  }

  const IndexPlace* PlaceOfIndex() const {
    for (const IndexPlace& place : INDEX_PLACES) {
      if (Matches(_path, place.pattern)) return &place;
    }
    return nullptr;
  }

  const IntegerPlace* PlaceOfInteger() const {
    for (const IntegerPlace& place : INTEGER_PLACES) {
      if (Matches(_path, place.pattern)) return &place;
    }
    return nullptr;
  }

  // Of a number where the format wants an integer that is not negative: `fault` says what is wrong with it.
  void CheckInteger(std::string_view number, std::string_view fault) const {
    if (const IntegerPlace* place = PlaceOfInteger()) RefuseInteger(*place, number, fault);
  }

  [[noreturn]] void RefuseInteger(const IntegerPlace& place, std::string_view number, std::string_view fault) const {
    std::string owner = Format("{} {}", place.what, _counts[1] - 1);
    if (!place.inner.empty()) owner += Format(" {} {}", place.inner, _counts[3] - 1);
    const Path what(_path.begin() + (place.inner.empty() ? 2 : 4), _path.end());
    throw Error(Format("{}'s {} {} {}", owner, Text::Join(what, " "), number, fault));
  }

  // Of a buffer view's stride that is not a multiple of 4 from 4 to 252. The parser would call 256 no multiple of 4,
  // and take 0 for no stride, which only the absence of one is.
  void CheckStride(double number, std::string_view written) const {
    if (!Matches(_path, STRIDE)) return;
    const std::string what = Format("buffer view {}'s byteStride {}", _counts[1] - 1, written);
    if (number < LEAST_STRIDE) throw Error(Format("{} is too small: it must be at least {}", what, LEAST_STRIDE));
    if (number > MOST_STRIDE) throw Error(Format("{} is too large: it may be at most {}", what, MOST_STRIDE));
    if (std::fmod(number, 4) != 0) throw Error(Format("{} is not a multiple of 4", what));
  }

  // The way to the list that holds the value in hand, or an empty way where no list holds it.
  std::span<const std::string> Above() const {
    return _path.empty() || _path.back() != ANY ? std::span<const std::string>()
                                                : std::span(_path).first(_path.size() - 1);
  }

  static const NumbersPlace* PlaceOfNumbers(std::span<const std::string> path) {
    if (path.size() < 2 || path[1] != ANY) return nullptr;  // of a list of nodes
    for (const NumbersPlace& place : NUMBERS_PLACES) {
      if (Matches(path, place.pattern)) return &place;
    }
    return nullptr;
  }

  // Of a value that is not a list where a node wants numbers, or not a number in such a list.
  void CheckNumbers(Shape shape) const {
    const NumbersPlace* place = shape != Shape::LIST ? PlaceOfNumbers(_path) : nullptr;
    if (!place && shape != Shape::NUMBER) place = PlaceOfNumbers(Above());
    if (place) throw Error(Format("node {}'s {} is not a list of {} numbers", _counts[1] - 1, _path[2], place->length));
  }

  // Of a buffer view's target, and of the buffer view of a sparse accessor's list.
  void NoteSparseView(uint64_t number) {
    if (Matches(_path, TARGET)) {
      _targets.resize(std::max(_targets.size(), _counts[1]));
      _targets[_counts[1] - 1] = number;
    }
    if (Matches(_path, SPARSE_VIEW) && (_path[3] == "indices" || _path[3] == "values")) {
      _sparseViews.push_back({_counts[1] - 1, _path[3], number});
    }
  }

  // Of a key of a node.
  void NotePoseKey(const std::string& name) {
    if (name == "matrix") {
      _poseKeys.matrix = true;
    } else if (PlaceOfNumbers(_path) && _poseKeys.part.empty()) {
      _poseKeys.part = name;
    }
    if (_poseKeys.matrix && !_poseKeys.part.empty()) {
      throw Error(Format("node {} has both a matrix and a {}", _counts[1] - 1, _poseKeys.part));
    }
  }

  bool IsAnimation() const { return _path.size() == 2 && _path[0] == "animations"; }

  [[noreturn]] void Refuse(std::string_view index) const {
    throw Error(Format("there is no {} {}", PlaceOfIndex()->what, index));
  }

  [[noreturn]] static void TooMany(std::string_view items) { throw Error(Format("it has too many {}", items)); }

  static constexpr std::array<std::string_view, 3> NODE_KEYS = {"nodes", ANY, ANY};
  static constexpr std::array<std::string_view, 3> STRIDE = {"bufferViews", ANY, "byteStride"};
  static constexpr std::array<std::string_view, 3> TARGET = {"bufferViews", ANY, "target"};
  static constexpr std::array<std::string_view, 5> SPARSE_VIEW = {"accessors", ANY, "sparse", ANY, "bufferView"};
  static constexpr double LEAST_STRIDE = 4, MOST_STRIDE = 252;
  static constexpr std::array<std::string_view, 4> PRIMITIVES = {"meshes", ANY, "primitives", ANY};
  static constexpr std::array<std::string_view, 4> TRACKS = {"animations", ANY, "channels", ANY};
  static constexpr std::array<std::string_view, 4> SAMPLERS = {"animations", ANY, "samplers", ANY};

  Path _path;                                        // a key, or ANY in an array, for each container around the value
  std::vector<size_t> _counts;                       // of the items of each of those containers so far
  std::unordered_map<std::string, size_t> _lengths;  // of the lists at the top
  std::unordered_map<std::string_view, std::optional<uint64_t>> _largestIndex;  // into each list
  size_t _values = 0;
  size_t _primitives = 0;
  size_t _tracks = 0;
  struct {
    bool matrix = false;
    std::string part;                   // the first of translation, rotation and scale
  } _poseKeys;                          // of the node in hand
  std::optional<uint64_t> _ownSampler;  // the largest index into the samplers of the clip in hand
  size_t _ownSamplers = 0;
  std::vector<std::optional<uint64_t>> _targets;  // of each buffer view, as far as the last that has one
  struct SparseView {
    size_t accessor;
    std::string list;  // "indices" or "values"
    uint64_t view;
  };
  std::vector<SparseView> _sparseViews;
};

}  // namespace

void GltfBudget::Check(std::string_view json) {
  if (json.size() > DESCRIPTION_BYTES) throw Error("its description is too long");
  Counter counter;
  nlohmann::json::sax_parse(json, &counter, nlohmann::json::input_format_t::json, /*strict=*/true);
  counter.CheckIndices();
  counter.CheckSparseViews();
}
