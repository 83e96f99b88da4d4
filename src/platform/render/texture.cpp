/*
 * Stores a picture in one of three forms: plain pixels, the packed bytes of its file, or a
 * function that reads it back from the graphics device. Pixels turns the latter two into the first
 * when somebody needs the pixels, and CopyPixels does the same work without changing the form.
 * Reading and editing single pixels goes through Pixels, so the first such call bears the whole
 * cost. The revision rises with edits, resets and mipmap changes, but not with unpacking, which
 * leaves the picture the same.
 */
#include "platform/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/scope_exit.h"

namespace {

constexpr int LARGEST_SIDE = 16384;
// A picture stays packed until it is drawn, and then costs four bytes for each pixel that its header claims, however
// few bytes stand behind them: 64 MiB at most.
constexpr size_t LARGEST_PICTURE = 16 << 20;  // pixels

const stbi_uc* AsBytes(std::string_view text) { return reinterpret_cast<const stbi_uc*>(text.data()); }

// Files have their top row first.
std::vector<Pixel> UpsideDown(const Pixel* pixels, int width, int height) {
  std::vector<Pixel> flipped(size_t(width) * height);
  for (size_t row = 0; row < size_t(height); ++row) {
    // With a height of 3, row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
    std::copy_n(pixels + row * width, width, flipped.data() + (height - 1 - row) * width);
  }
  return flipped;
}

int Wrapped(int index, int count, Texture::Wrap wrap) {
  // The remainder of a negative index is negative, hence the second step: for index -1 and count
  // 4, -1 + 4 = 3, the last pixel.
  return wrap == Texture::Wrap::CLAMP ? Math::Clamp(index, 0, count - 1) : (index % count + count) % count;
}

}  // namespace

Texture::Texture(int width, int height, Color fill) { Reset(width, height, fill); }

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
  int width = 0, height = 0;
  if (!stbi_info_from_memory(AsBytes(bytes), static_cast<int>(bytes.size()), &width, &height, nullptr)) {
    throw Error("it is not a picture");
  }
  // Only the header has been read so far. IEND names the chunk that closes a PNG, so its absence
  // shows now what would otherwise surface when the picture is unpacked.
  if (bytes.starts_with("\x89PNG") && bytes.rfind("IEND") == bytes.npos) throw Error("the picture is cut short");
  // The product is taken in size_t, as two large sides could overflow an int.
  if (std::max(width, height) > LARGEST_SIDE || size_t(width) * height > LARGEST_PICTURE) {
    throw Error("the picture is too large");
  }

  auto texture = std::make_shared<Texture>();
  // The default constructor made one white pixel, which must not stay beside the packed bytes.
  texture->_pixels.clear();
  texture->_packed = bytes;
  texture->_width = width;
  texture->_height = height;
  texture->_hasMipmaps = true;
  return texture;
}

std::shared_ptr<Texture> Texture::OnDevice(int width, int height,
                                           std::function<std::vector<Pixel>(const Texture&)> readBack) {
  auto texture = std::make_shared<Texture>();
  texture->_pixels.clear();
  // At least 1, so that wrapping an index never divides by zero.
  texture->_width = Math::Clamp(width, 1, LARGEST_SIDE);
  texture->_height = Math::Clamp(height, 1, LARGEST_SIDE);
  texture->_readBack = std::move(readBack);
  return texture;
}

std::string Texture::EncodePng() const {
  const auto append = [](void* file, void* bytes, int count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
  };
  // The writer turns the rows round itself, which spares two copies of a picture of the whole screen. Its switch for
  // that is global, and pictures are encoded on the main thread alone.
  std::vector<Pixel> unpacked;
  // Plain pixels are written straight from where they are; the other forms are unpacked into a
  // temporary copy, and the texture keeps its form.
  if (!_packed.empty() || _readBack) unpacked = CopyPixels();
  std::string file;
  stbi_flip_vertically_on_write(1);
  stbi_write_png_to_func(append, &file, _width, _height, sizeof(Pixel),
                         unpacked.empty() ? _pixels.data() : unpacked.data(), 0);
  stbi_flip_vertically_on_write(0);
  return file;
}

void Texture::SetHasMipmaps(bool hasMipmaps) {
  if (std::exchange(_hasMipmaps, hasMipmaps) != hasMipmaps) ++_revision;
}

Color Texture::GetPixel(int x, int y) const {
  return Pixels()[size_t(Wrapped(y, _height, _wrap)) * _width + Wrapped(x, _width, _wrap)].ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
  // A write outside returns before EditPixels, so it neither unpacks the picture nor raises the
  // revision.
  if (x >= 0 && x < _width && y >= 0 && y < _height) EditPixels()[size_t(y) * _width + x] = Pixel::From(color);
}

Color Texture::Sample(Vector2 uv) const {
  // Pixel centres lie at halves. In a picture 4 wide, u = 0.5 gives 2 - 0.5 = 1.5, an even blend
  // of pixels 1 and 2. At u = 0 it gives -0.5, so pixel -1 is asked for and the wrap mode decides
  // what that is.
  const Vector2 point = (_wrap == Wrap::CLAMP ? glm::clamp(uv, 0.0f, 1.0f) : glm::fract(uv)) * Size() - 0.5f;
  const int x = Math::FloorToInt(point.x), y = Math::FloorToInt(point.y);
  const Vector2 share = glm::fract(point);
  return Math::Lerp(Math::Lerp(GetPixel(x, y), GetPixel(x + 1, y), share.x),
                    Math::Lerp(GetPixel(x, y + 1), GetPixel(x + 1, y + 1), share.x), share.y);
}

std::span<const Pixel> Texture::Pixels() const {
  if (!_packed.empty() || _readBack) {
    // CopyPixels reads the packed bytes or calls the read-back function, so both may be dropped
    // only afterwards.
    _pixels = CopyPixels();
    // Swapping with an empty string releases the memory, which clear would keep.
    std::string().swap(_packed);
    _readBack = nullptr;
  }
  return _pixels;
}

std::span<Pixel> Texture::EditPixels() {
  Pixels();
  // Raised before the caller writes, so writes through a span kept from earlier go unnoticed.
  ++_revision;
  return _pixels;
}

// The result has width times height pixels even on failure, which is logged and answered with a
// filled picture, so callers may index it without checking.
std::vector<Pixel> Texture::CopyPixels() const {
  if (_readBack) {
    std::vector<Pixel> pixels = _readBack(*this);
    if (pixels.size() == size_t(_width) * _height) return pixels;
    Log::Error(Format("Cannot read the picture {} back from the graphics device", Name()), this);
    return std::vector<Pixel>(size_t(_width) * _height, Pixel::From(Colors::BLACK));
  }
  if (_packed.empty()) return _pixels;
  int width = 0, height = 0;
  stbi_uc* const rows = stbi_load_from_memory(AsBytes(_packed), static_cast<int>(_packed.size()), &width, &height,
                                              nullptr, sizeof(Pixel));
  const ScopeExit release([&] { stbi_image_free(rows); });
  // The size was promised by the header when the picture was decoded; rows of another size would
  // not fit the indexing.
  if (rows && width == _width && height == _height) return UpsideDown(reinterpret_cast<Pixel*>(rows), width, height);
  Log::Error(Format("Cannot load the picture {}: it is damaged", Name()), this);
  return std::vector<Pixel>(size_t(_width) * _height);
}

std::vector<Pixel> Texture::RowsFromTop() const { return UpsideDown(CopyPixels().data(), _width, _height); }

void Texture::Reset(int width, int height, Color fill) {
  _width = Math::Clamp(width, 1, LARGEST_SIDE);
  _height = Math::Clamp(height, 1, LARGEST_SIDE);
  _pixels.assign(size_t(_width) * _height, Pixel::From(fill));
  _packed.clear();
  _readBack = nullptr;
  ++_revision;
}
