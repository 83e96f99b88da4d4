#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/asset.h"
#include "platform/render/pixel.h"

// A picture whose pixels can be read and written, with or without a graphics device; changes show when it is next
// drawn. Pixels and texture coordinates count from the BOTTOM left.
class Texture : public Asset {
 public:
  enum class Wrap { CLAMP, REPEAT };

  Texture() : Texture(1, 1, Colors::WHITE) {}
  Texture(int width, int height, Color fill = Colors::CLEAR);

  // From a PNG or JPEG file's bytes; raises an Error when they are neither. It stays packed until its pixels are
  // asked for, and has mipmaps.
  static std::shared_ptr<Texture> Decode(std::string_view bytes);
  // A picture that only the graphics device holds, such as a capture of the screen. Its pixels are read back from the
  // device when they are first asked for, and are then kept here like any other picture's.
  static std::shared_ptr<Texture> OnDevice(int width, int height,
                                           std::function<std::vector<Pixel>(const Texture&)> readBack);
  bool IsOnDeviceOnly() const { return static_cast<bool>(_readBack); }
  std::string EncodePng() const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  Vector2 Size() const { return {_width, _height}; }

  Wrap WrapMode() const { return _wrap; }
  void SetWrapMode(Wrap wrap) { _wrap = wrap; }
  // For a picture that is drawn much smaller than it is, and seldom changes.
  bool HasMipmaps() const { return _hasMipmaps; }
  void SetHasMipmaps(bool hasMipmaps);

  // Reading outside follows the wrap mode; writing outside does nothing.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  // Blends the four nearest pixels.
  Color Sample(Vector2 uv) const;

  // Row after row, the bottom one first. Ask EditPixels again for every change.
  std::span<const Pixel> Pixels() const;
  std::span<Pixel> EditPixels();
  // Like Pixels, but leaves a packed picture packed.
  std::vector<Pixel> CopyPixels() const;
  // In the order that files and windows want.
  std::vector<Pixel> RowsFromTop() const;
  // The old pixels are lost.
  void Reset(int width, int height, Color fill = Colors::CLEAR);

  // Changes whenever the pixels may have.
  uint32_t Revision() const { return _revision; }

 private:
  mutable std::vector<Pixel> _pixels;
  mutable std::string _packed;                                          // in place of the pixels
  mutable std::function<std::vector<Pixel>(const Texture&)> _readBack;  // in place of the pixels too
  int _width = 0;
  int _height = 0;
  uint32_t _revision = 0;
  Wrap _wrap = Wrap::CLAMP;
  bool _hasMipmaps = false;

  VELTO_REFLECT(Texture, Asset)
};
