#include "platform/model/gltf_file.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/model/gltf_budget.h"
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

tinygltf::FsCallbacks NoFiles() {
  return {.FileExists = [](const std::string&, void*) { return false; },
          .ExpandFilePath = [](const std::string& path, void*) { return path; },
          .ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; },
          .WriteWholeFile = nullptr,
          .user_data = nullptr};
}

// The bytes of a picture in a buffer view have not been checked yet, so those are left for ReadImage.
bool KeepImagePacked(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                     int size, void*) {
  if (image->bufferView == -1) image->image.assign(bytes, bytes + size);
  return true;
}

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

}  // namespace

GltfFile::GltfFile(std::string_view bytes) {
  CheckChunks(bytes);
  tinygltf::TinyGLTF parser;
  parser.SetFsCallbacks(NoFiles());
  parser.SetImageLoader(KeepImagePacked, nullptr);
  std::string problem, warning;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (!parser.LoadBinaryFromMemory(&_document, &problem, &warning, data, bytes.size())) {
    throw Error(Text::Trim(problem));
  }
  for (const std::string& extension : _document.extensionsRequired) {
    if (extension != UNLIT_EXTENSION) throw Error(Format("it needs the extension {}", extension));
  }
}

Vector4 GltfFile::ReadNumbers(std::span<const double> numbers, Vector4 fallback) {
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) fallback[i] = Finite(numbers[i]);
  return fallback;
}

std::vector<Vector4> GltfFile::ReadVectors(int accessor, Vector4 fallback) {
  const Elements elements = Locate(accessor);
  std::vector<Vector4> vectors(elements.count, fallback);
  for (size_t i = 0; i < elements.count; ++i) {
    for (int place = 0; place < elements.width; ++place) {
      vectors[i][place] = ReadComponent(elements.At(i, place), elements.componentType);
    }
  }
  return vectors;
}

std::vector<uint32_t> GltfFile::ReadIndices(int accessor) {
  const Elements elements = Locate(accessor);
  std::vector<uint32_t> indices(elements.count);
  for (size_t i = 0; i < elements.count; ++i) indices[i] = ReadIndex(elements.At(i, 0), elements.componentType);
  return indices;
}

std::string_view GltfFile::ReadImage(int index) {
  const tinygltf::Image& image = At(_document.images, index, "image");
  const std::string_view bytes = image.bufferView == -1 ? AsText(image.image) : BytesOfView(image.bufferView);
  if (bytes.empty()) throw Error(Format("image {} is not inside the file", index));
  Spend(bytes.size());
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

GltfFile::Elements GltfFile::Locate(int index) {
  const tinygltf::Accessor& accessor = At(_document.accessors, index, "accessor");
  const int width = tinygltf::GetNumComponentsInType(accessor.type);
  const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  if (accessor.sparse.isSparse || width < 1 || width > 4 || componentSize < 1) {
    throw Error(Format("accessor {} is of a kind that cannot be read", index));
  }

  const std::string_view view = BytesOfView(accessor.bufferView);
  const size_t size = width * componentSize;
  const size_t stride = std::max(size, _document.bufferViews[accessor.bufferView].byteStride);
  const size_t room = view.size() - std::min(view.size(), accessor.byteOffset);
  if (accessor.count == 0 || room < size || accessor.count - 1 > (room - size) / stride) {
    throw Error(Format("accessor {} does not fit its buffer view", index));
  }
  Spend(accessor.count * sizeof(Vector4));
  return {&view[accessor.byteOffset], accessor.count, stride, width, accessor.componentType, componentSize};
}

void GltfFile::Spend(size_t bytes) {
  _bytesSpent += bytes;
  if (_bytesSpent > GltfBudget::BYTES) throw Error("it is too large");
}
