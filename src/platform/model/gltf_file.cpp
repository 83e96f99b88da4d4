#include "platform/model/gltf_file.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/model/gltf_budget.h"
#include "platform/text/encoding.h"
#include "platform/text/text.h"

namespace {

template <class T>
T ReadAs(const char* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// The parser would read a little past a data chunk that is cut short.
void CheckChunks(std::string_view bytes) {
  constexpr size_t FILE_HEADER = 12, CHUNK_HEADER = 8;
  if (!bytes.starts_with("glTF") || bytes.size() < FILE_HEADER) throw Error("it is not a glTF binary");
  if (bytes.size() > GltfBudget::BYTES) throw Error("it is too large");
  for (size_t start = FILE_HEADER; start < bytes.size();) {
    const size_t left = bytes.size() - start;
    const size_t length = left < CHUNK_HEADER ? 0 : ReadAs<uint32_t>(&bytes[start]);
    if (CHUNK_HEADER + length > left) throw Error("it is cut short");
    // The parser recurses without a limit, and spends on whatever the description lists.
    if (start == FILE_HEADER) GltfBudget::Check(bytes.substr(start + CHUNK_HEADER, length));
    start += CHUNK_HEADER + length;
  }
}

constexpr std::string_view DATA_ADDRESS = "data:";
// Those that the format allows a buffer's and a picture's data: address.
const std::vector<std::string_view> BUFFER_MEDIA_TYPES = {"application/octet-stream", "application/gltf-buffer"};
const std::vector<std::string_view> IMAGE_MEDIA_TYPES = {"image/png", "image/jpeg"};

// RFC 2397: "data:[<mediatype>][;base64],<data>". The parser reads such an address itself only in base64, and only of
// the media types that it knows; it takes any other for the name of a file.
bool IsPercentEncoded(std::string_view address) {
  const size_t comma = address.find(',');
  return address.starts_with(DATA_ADDRESS) && comma != std::string_view::npos &&
         !address.substr(0, comma).ends_with(";base64");
}

// The parser hands a percent-encoded data: address here decoded as a form would be, with a "+" for a space. The bytes
// after its comma are as many as the address holds, which lets the parser go on, and DecodeDataAddresses reads them
// again from the address as the file writes it.
tinygltf::FsCallbacks NoFilesButDataAddresses() {
  return {.FileExists = [](const std::string& path, void*) { return IsPercentEncoded(path); },
          .ExpandFilePath = [](const std::string& path, void*) { return path; },
          .ReadWholeFile =
              [](std::vector<unsigned char>* bytes, std::string*, const std::string& path, void*) {
                if (!IsPercentEncoded(path)) return false;
                bytes->assign(path.begin() + path.find(',') + 1, path.end());
                return true;
              },
          .WriteWholeFile = nullptr,
          .user_data = nullptr};
}

// The bytes of a picture in a buffer view have not been checked yet, so those are left for ReadImage.
bool KeepImagePacked(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                     int size, void*) {
  if (image->bufferView == -1) image->image.assign(bytes, bytes + size);
  return true;
}

// What each element of an accessor without a buffer view is read from, with a stride of 0.
constexpr char ZEROS[4 * sizeof(double)] = {};

std::string_view AsText(const std::vector<unsigned char>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

float Finite(double number) {
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) throw Error("it holds a number that is not finite");
  return static_cast<float>(number);
}

template <class T>
float ReadFraction(const char* bytes) {
  return std::max(-1.0f, static_cast<float>(ReadAs<T>(bytes)) / std::numeric_limits<T>::max());
}

float ReadComponent(const char* bytes, int type) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Finite(ReadAs<float>(bytes));
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadFraction<int8_t>(bytes);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadFraction<uint8_t>(bytes);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadFraction<int16_t>(bytes);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadFraction<uint16_t>(bytes);
    default: throw Error(Format("numbers of type {} make no vector", type));
  }
}

uint32_t ReadIndex(const char* bytes, int type) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<uint8_t>(bytes);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<uint16_t>(bytes);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<uint32_t>(bytes);
    default: throw Error(Format("numbers of type {} make no index", type));
  }
}

std::string_view NameOfType(int type) {
  switch (type) {
    case TINYGLTF_TYPE_SCALAR: return "SCALAR";
    case TINYGLTF_TYPE_VEC2: return "VEC2";
    case TINYGLTF_TYPE_VEC3: return "VEC3";
    case TINYGLTF_TYPE_VEC4: return "VEC4";
    case TINYGLTF_TYPE_MAT2: return "MAT2";
    case TINYGLTF_TYPE_MAT3: return "MAT3";
    case TINYGLTF_TYPE_MAT4: return "MAT4";
    default: return "of no type";  // the parser refuses any other
  }
}

std::string NameOfComponents(std::pair<int, bool> components) {
  const auto [type, isNormalized] = components;
  const std::string_view name = type == TINYGLTF_COMPONENT_TYPE_BYTE             ? "bytes"
                                : type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE  ? "unsigned bytes"
                                : type == TINYGLTF_COMPONENT_TYPE_SHORT          ? "shorts"
                                : type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? "unsigned shorts"
                                : type == TINYGLTF_COMPONENT_TYPE_INT            ? "ints"
                                : type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT   ? "unsigned ints"
                                : type == TINYGLTF_COMPONENT_TYPE_FLOAT          ? "floats"
                                                                                 : "doubles";
  return Format("{}{}", isNormalized ? "normalized " : "", name);
}

// "a, b or c".
template <class Item, class Name>
std::string Either(const std::vector<Item>& items, Name name) {
  std::string list;
  for (size_t i = 0; i < items.size(); ++i) {
    list.append(i == 0 ? "" : i + 1 == items.size() ? " or " : ", ").append(name(items[i]));
  }
  return list;
}

// "<major>.<minor>", as numbers: 2.10 is later than 2.9.
std::optional<std::pair<uint64_t, uint64_t>> ParseVersion(std::string_view text) {
  const std::vector<std::string> parts = Text::Split(text, '.');
  const std::optional<uint64_t> major = Text::ParseDigits(parts[0]);
  const std::optional<uint64_t> minor = parts.size() == 2 ? Text::ParseDigits(parts[1]) : std::nullopt;
  if (!major || !minor) return std::nullopt;
  return std::pair(*major, *minor);
}

// A file may name the least version that it needs, which this reader must know whole and which is no later than the
// version that the file is written in; without one, later minor versions of that keep what came before, and only the
// major must match.
void CheckVersion(const tinygltf::Asset& asset) {
  constexpr uint64_t MAJOR = 2, MINOR = 0;
  if (!asset.minVersion.empty()) {
    const auto least = ParseVersion(asset.minVersion), version = ParseVersion(asset.version);
    if (!least || *least > std::pair(MAJOR, MINOR)) throw Error(Format("it needs glTF {}", asset.minVersion));
    if (version && *least > *version) {
      throw Error(Format("its minVersion {} is later than its version {}", asset.minVersion, asset.version));
    }
    return;
  }
  const std::optional<uint64_t> major = Text::ParseDigits(Text::Split(asset.version, '.')[0]);
  if (major && *major != MAJOR) throw Error(Format("it is glTF {}, not {}.{}", asset.version, MAJOR, MINOR));
}

// `what` names the address's owner, and `mediaTypes` are those that the format allows it.
std::string DecodeDataAddress(std::string_view address, std::string_view what,
                              const std::vector<std::string_view>& mediaTypes) {
  const size_t comma = address.find(',');
  if (comma == std::string_view::npos) throw Error(Format("{}'s data: address has no comma", what));
  const std::string_view header = address.substr(DATA_ADDRESS.size(), comma - DATA_ADDRESS.size());
  const std::string mediaType = Text::ToLower(Text::Split(header, ';')[0]);
  if (std::ranges::find(mediaTypes, mediaType) == mediaTypes.end()) {
    throw Error(Format("{}'s data: address is of the media type \"{}\", not {}", what, mediaType,
                       Either(mediaTypes, [](std::string_view type) { return std::string(type); })));
  }
  const std::string_view data = address.substr(comma + 1);
  if (header.ends_with(";base64")) {
    std::optional<std::string> bytes = Text::FromBase64(data);
    if (!bytes) throw Error(Format("{}'s data: address is not in base64", what));
    return std::move(*bytes);
  }
  std::optional<std::string> bytes = Text::FromPercentEncoding(data);
  if (!bytes) throw Error(Format("{}'s data: address has a % without two hexadecimal digits after it", what));
  return std::move(*bytes);
}

}  // namespace

const std::vector<std::pair<int, bool>> GltfFile::FLOATS = {{TINYGLTF_COMPONENT_TYPE_FLOAT, false}};
const std::vector<std::pair<int, bool>> GltfFile::FRACTIONS = {{TINYGLTF_COMPONENT_TYPE_FLOAT, false},
                                                               {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, true},
                                                               {TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, true}};
const std::vector<std::pair<int, bool>> GltfFile::SIGNED_FRACTIONS = {{TINYGLTF_COMPONENT_TYPE_FLOAT, false},
                                                                      {TINYGLTF_COMPONENT_TYPE_BYTE, true},
                                                                      {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, true},
                                                                      {TINYGLTF_COMPONENT_TYPE_SHORT, true},
                                                                      {TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, true}};
const std::vector<std::pair<int, bool>> GltfFile::INDICES = {{TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, false},
                                                             {TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, false},
                                                             {TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, false}};

GltfFile::GltfFile(std::string_view bytes) {
  CheckChunks(bytes);
  tinygltf::TinyGLTF parser;
  parser.SetFsCallbacks(NoFilesButDataAddresses());
  parser.SetImageLoader(KeepImagePacked, nullptr);
  std::string problem, warning;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (!parser.LoadBinaryFromMemory(&_document, &problem, &warning, data, bytes.size())) {
    throw Error(Text::Trim(problem));
  }
  CheckVersion(_document.asset);
  for (const std::string& extension : _document.extensionsRequired) {
    if (extension != UNLIT_EXTENSION) throw Error(Format("it needs the extension {}", extension));
  }
  CheckBuffers();
  DecodeDataAddresses();
}

// The parser gives the BIN chunk to every buffer without an address.
void GltfFile::CheckBuffers() const {
  for (size_t i = 1; i < _document.buffers.size(); ++i) {
    if (_document.buffers[i].uri.empty()) {
      throw Error(
          Format("buffer {} has no uri: only the first buffer of a glTF binary may stand for its BIN chunk", i));
    }
  }
}

// Of each data: address that the parser has left to NoFilesButDataAddresses. A buffer holds as many bytes as it took
// from there, which it has checked against the buffer's byteLength, wherever the address is sound.
void GltfFile::DecodeDataAddresses() {
  const auto undecoded = [](const std::string& address) {
    return address.starts_with(DATA_ADDRESS) && !tinygltf::IsDataURI(address);
  };
  for (size_t i = 0; i < _document.buffers.size(); ++i) {
    tinygltf::Buffer& buffer = _document.buffers[i];
    if (!undecoded(buffer.uri)) continue;
    const std::string bytes = DecodeDataAddress(buffer.uri, Format("buffer {}", i), BUFFER_MEDIA_TYPES);
    buffer.data.assign(bytes.begin(), bytes.end());
  }
  for (size_t i = 0; i < _document.images.size(); ++i) {
    tinygltf::Image& image = _document.images[i];
    if (!undecoded(image.uri)) continue;
    const std::string bytes = DecodeDataAddress(image.uri, Format("image {}", i), IMAGE_MEDIA_TYPES);
    image.image.assign(bytes.begin(), bytes.end());
  }
}

Vector4 GltfFile::ReadNumbers(std::span<const double> numbers, Vector4 fallback) {
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) fallback[i] = Finite(numbers[i]);
  return fallback;
}

// What is read and what sparse values replace are counted before either is spent on, since an accessor without a buffer
// view may claim any number of elements.
template <class ReadOne>
auto GltfFile::Read(int index, ReadOne readOne) {
  const Elements elements = Locate(index);
  Spend(elements.count, sizeof(Vector4));
  std::vector<decltype(readOne(elements, 0))> values(elements.count);
  for (size_t i = 0; i < elements.count; ++i) values[i] = readOne(elements, i);
  if (!_document.accessors[index].sparse.isSparse) return values;

  const Sparse sparse = LocateSparse(index, elements);
  Spend(sparse.values.count, sizeof(Vector4));
  size_t next = 0;  // the least that the next index may be
  for (size_t i = 0; i < sparse.values.count; ++i) {
    const size_t at = ReadIndex(sparse.indices.At(i, 0), sparse.indices.componentType);
    if (at < next) throw Error(Format("accessor {}'s sparse indices do not increase", index));
    if (at >= values.size()) {
      throw Error(Format("accessor {} has sparse index {}, out of range of its {} elements", index, at, values.size()));
    }
    values[at] = readOne(sparse.values, i);
    next = at + 1;
  }
  return values;
}

std::vector<Vector4> GltfFile::ReadVectors(int accessor, Vector4 fallback) {
  return Read(accessor, [&](const Elements& elements, size_t element) {
    Vector4 vector = fallback;
    for (int place = 0; place < elements.width; ++place) {
      vector[place] = ReadComponent(elements.At(element, place), elements.componentType);
    }
    return vector;
  });
}

std::vector<uint32_t> GltfFile::ReadIndices(int accessor) {
  return Read(accessor, [](const Elements& elements, size_t element) {
    return ReadIndex(elements.At(element, 0), elements.componentType);
  });
}

uint32_t GltfFile::ReadLargestIndex(int accessor) {
  return std::ranges::max(Read(accessor, [](const Elements& elements, size_t element) {
    uint32_t largest = 0;
    for (int place = 0; place < elements.width; ++place) {
      largest = std::max(largest, ReadIndex(elements.At(element, place), elements.componentType));
    }
    return largest;
  }));
}

std::string_view GltfFile::ReadImage(int index) {
  const tinygltf::Image& image = At(_document.images, index, "image");
  const std::string_view bytes = image.bufferView == -1 ? AsText(image.image) : BytesOfView(image.bufferView);
  if (bytes.empty()) throw Error(Format("image {} is not inside the file", index));
  Spend(bytes.size(), 1);
  return bytes;
}

std::string_view GltfFile::BytesOfView(int index) const {
  const tinygltf::BufferView& view = At(_document.bufferViews, index, "buffer view");
  const std::string_view buffer = AsText(At(_document.buffers, view.buffer, "buffer").data);
  if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
    throw Error(Format("buffer view {} reaches outside its buffer", index));
  }
  return buffer.substr(view.byteOffset, view.byteLength);
}

void GltfFile::CheckKind(int index, const Kind& kind, std::string_view what) const {
  const tinygltf::Accessor& accessor = At(_document.accessors, index, "accessor");
  if (std::ranges::find(kind.types, accessor.type) == kind.types.end()) {
    throw Error(Format("{} {}, not {}", what, NameOfType(accessor.type), Either(kind.types, NameOfType)));
  }
  const std::pair components(accessor.componentType, accessor.normalized);
  if (std::ranges::find(kind.components, components) == kind.components.end()) {
    throw Error(
        Format("{} of {}, not {}", what, NameOfComponents(components), Either(kind.components, NameOfComponents)));
  }
}

void GltfFile::CheckPacked(int index, std::string_view what) const {
  const int view = At(_document.accessors, index, "accessor").bufferView;
  if (view != -1) CheckPackedView(view, what);
}

void GltfFile::CheckPackedView(int view, std::string_view what) const {
  if (const size_t stride = At(_document.bufferViews, view, "buffer view").byteStride; stride != 0) {
    throw Error(Format("{} in buffer view {}, which has a byteStride of {}: only vertex attributes may have one", what,
                       view, stride));
  }
}

void GltfFile::CheckAligned(int view, size_t offset, int componentSize, int accessor, std::string_view list) const {
  const auto what = [&] {
    return list.empty() ? Format("accessor {}'s", accessor) : Format("accessor {}'s sparse {}", accessor, list);
  };
  if (offset % componentSize != 0) {
    throw Error(
        Format("{} byteOffset {} is not a multiple of {}, the size of a component", what(), offset, componentSize));
  }
  if (const size_t start = _document.bufferViews[view].byteOffset + offset; start % componentSize != 0) {
    throw Error(
        Format("{} byteOffset {} in buffer view {} is byte {} of its buffer, not a multiple of {}, the size of "
               "a component",
               what(), offset, view, start, componentSize));
  }
}

GltfFile::Elements GltfFile::Locate(int index) const {
  const tinygltf::Accessor& accessor = At(_document.accessors, index, "accessor");
  const int width = tinygltf::GetNumComponentsInType(accessor.type);
  const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  if (width < 1 || width > 4 || componentSize < 1) {
    throw Error(Format("accessor {} is of a kind that cannot be read", index));
  }
  if (accessor.count == 0) throw Error(Format("accessor {} has no elements", index));
  // Without a buffer view every element is zero, unless sparse values replace it.
  if (accessor.bufferView == -1) return {ZEROS, accessor.count, 0, width, accessor.componentType, componentSize};
  // Elements longer than their stride overlap, which the format forbids, and read at their own length would come from
  // other bytes than the file lays out.
  const size_t stride = At(_document.bufferViews, accessor.bufferView, "buffer view").byteStride;
  if (stride != 0 && stride < size_t(width) * componentSize) {
    throw Error(Format("accessor {}'s elements of {} bytes are longer than buffer view {}'s byteStride {}", index,
                       width * componentSize, accessor.bufferView, stride));
  }
  const Elements elements = Lay(accessor.bufferView, accessor.byteOffset, accessor.count, stride, width,
                                accessor.componentType, Format("accessor {} does not fit its buffer view", index));
  CheckAligned(accessor.bufferView, accessor.byteOffset, componentSize, index);
  return elements;
}

GltfFile::Sparse GltfFile::LocateSparse(int index, const Elements& elements) const {
  const auto& sparse = _document.accessors[index].sparse;
  if (sparse.count < 1 || static_cast<size_t>(sparse.count) > elements.count) {
    throw Error(Format("accessor {} has {} sparse values for its {} elements", index, sparse.count, elements.count));
  }
  const int indexType = sparse.indices.componentType;
  if (indexType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && indexType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
      indexType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
    throw Error(Format("accessor {}'s sparse indices are numbers of type {}, which make no index", index, indexType));
  }
  // Both lists are packed, in buffer views without a target, which GltfBudget checks as the file gives it.
  const auto lay = [&](std::string_view what, int view, int offset, int width, int componentType) {
    const std::string owner = Format("accessor {}'s sparse {}", index, what);
    const std::string fault = owner + " do not fit their buffer view";
    if (offset < 0) throw Error(fault);
    CheckPackedView(view, owner + " are");
    const Elements elements = Lay(view, offset, sparse.count, 0, width, componentType, fault);
    CheckAligned(view, offset, elements.componentSize, index, what);
    return elements;
  };
  return {lay("indices", sparse.indices.bufferView, sparse.indices.byteOffset, 1, indexType),
          lay("values", sparse.values.bufferView, sparse.values.byteOffset, elements.width, elements.componentType)};
}

// `count` is at least 1, and a `stride` of 0 packs the elements.
GltfFile::Elements GltfFile::Lay(int view, size_t offset, size_t count, size_t stride, int width, int componentType,
                                 const std::string& fault) const {
  const std::string_view bytes = BytesOfView(view);
  const int componentSize = tinygltf::GetComponentSizeInBytes(componentType);
  const size_t size = width * componentSize;
  stride = std::max(size, stride);
  const size_t room = bytes.size() - std::min(bytes.size(), offset);
  if (room < size || count - 1 > (room - size) / stride) throw Error(fault);
  return {&bytes[offset], count, stride, width, componentType, componentSize};
}

void GltfFile::Spend(size_t count, size_t size) {
  if (count > (GltfBudget::BYTES - _bytesSpent) / size) throw Error("it is too large");
  _bytesSpent += count * size;
}
