#pragma once

// Internal to the model loader.

#include <tiny_gltf.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/error.h"
#include "platform/geometry/vector.h"
#include "platform/text/format.h"

// A parsed glTF binary, with checked ways into its data. The parser checks hardly any index or range, so nothing in the
// document is to be trusted. Whatever is wrong raises an Error, and no other file is ever opened.
class GltfFile {
 public:
  static constexpr const char* UNLIT_EXTENSION = "KHR_materials_unlit";

  // What a use of an accessor allows of it: its types, and its component types, each with whether it is normalized.
  struct Kind {
    std::vector<int> types;
    std::vector<std::pair<int, bool>> components;
  };
  // The component types that the format allows most often.
  static const std::vector<std::pair<int, bool>> FLOATS, FRACTIONS, SIGNED_FRACTIONS, INDICES;

  explicit GltfFile(std::string_view bytes);

  const tinygltf::Model* operator->() const { return &_document; }

  template <class List>
  static auto& At(List& list, int index, std::string_view what) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) throw Error(Format("there is no {} {}", what, index));
    return list[index];
  }

  // These give finite numbers only, and fill the places that the file leaves out from `fallback`.
  static Vector4 ReadNumbers(std::span<const double> numbers, Vector4 fallback);
  // An accessor's elements, those of a sparse one with its values in place.
  std::vector<Vector4> ReadVectors(int accessor, Vector4 fallback = {});
  std::vector<uint32_t> ReadIndices(int accessor);
  // The largest number in any place of any element of an accessor of unsigned integers, as a skin's joints are.
  uint32_t ReadLargestIndex(int accessor);
  std::string_view ReadImage(int image);
  // Raises an Error that names the use of an accessor that is not of its kind. `what` names the use with its verb, as
  // "mesh 0 primitive 0's POSITION is".
  void CheckKind(int accessor, const Kind& kind, std::string_view what) const;
  // Raises an Error that names a use of an accessor whose elements the format packs, as indices and a clip's times and
  // values are, where its buffer view has a stride: only vertex attributes may be laid out by one.
  void CheckPacked(int accessor, std::string_view what) const;

 private:
  struct Elements {
    const char* At(size_t element, int place) const { return first + element * stride + place * componentSize; }

    const char* first;
    size_t count;
    size_t stride;
    int width;
    int componentType;
    int componentSize;
  };

  struct Sparse {
    Elements indices, values;
  };

  // Every accessor is read through this, which gives a list of what `readOne` makes of each element.
  template <class ReadOne>
  auto Read(int accessor, ReadOne readOne);
  void CheckBuffers() const;
  void DecodeDataAddresses();
  void CheckPackedView(int view, std::string_view what) const;
  // The format aligns each component to its size, within its buffer view and within its buffer. `list` names the sparse
  // list, if the offset is of one.
  void CheckAligned(int view, size_t offset, int componentSize, int accessor, std::string_view list = "") const;
  std::string_view BytesOfView(int view) const;
  Elements Locate(int accessor) const;
  Sparse LocateSparse(int accessor, const Elements& elements) const;
  Elements Lay(int view, size_t offset, size_t count, size_t stride, int width, int componentType,
               const std::string& fault) const;
  void Spend(size_t count, size_t size);

  tinygltf::Model _document;
  size_t _bytesSpent = 0;
};
