#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/render/gl/gl_object.h"

class GlPicture;

// The graphics device's copies of meshes and textures. Each is uploaded when it is first bound and again after it has
// changed, and is freed once its asset is gone. A texture is uploaded without the mipmaps finer than any drawing of it
// has needed so far, and comes back with them when a drawing needs them.
class GlAssets {
 public:
  GlAssets();

  void Bind(const Mesh& mesh);
  // Null binds a white one. The texels per pixel are as in DrawItem.
  void Bind(const Texture* texture, int unit, float texelsPerPixel = 0);

  // A texture that holds the finished picture, which stays on the device alone. It lives as long as the texture.
  std::shared_ptr<Texture> Capture(const GlPicture& picture);
  // Frees the device's copy of a texture at the end of the picture, unless it is drawn in it.
  void Release(const Texture& texture);
  void FinishPicture();
  // What the device holds for textures.
  size_t TextureBytes() const;

  // The geometry of a list's batches.
  void UploadBatches(const DrawList& list);
  void BindBatches() { glBindVertexArray(_batches.layout); }

  void FreeUnused();

 private:
  struct Geometry {
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    std::optional<uint32_t> revision;
  };
  struct Image {
    std::optional<GlTexture> name;
    std::optional<uint32_t> revision;
    std::optional<Texture::Wrap> wrap;
    float anisotropy = 1;
    int firstLevel = std::numeric_limits<int>::max();  // of the picture's mipmaps that the device holds
    size_t bytes = 0;
    bool isCapture = false;
    bool isReleasing = false;
  };

  void Upload(Image& image, const Texture& texture, int firstLevel) const;
  void SetSampling(Image& image, const Texture& texture) const;
  int FirstLevelFor(const Texture& texture, float texelsPerPixel) const;
  float AnisotropyFor(const Texture& texture) const;
  std::vector<Pixel> ReadBack(const Texture& texture) const;

  std::unordered_map<ObjectId, Geometry> _meshes;
  std::unordered_map<ObjectId, Image> _textures;
  Geometry _batches;
  Texture _white;
  float _mostAnisotropy = 1;
  std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);  // for what captures read back
};
