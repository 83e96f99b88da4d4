#pragma once

#include <optional>
#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/render/gl/gl_object.h"

// The graphics device's copies of meshes and textures. Each is uploaded when it is first bound and again after it has
// changed, and is freed once its asset is gone.
class GlAssets {
 public:
  GlAssets();

  void Bind(const Mesh& mesh);
  // Null binds a white one.
  void Bind(const Texture* texture, int unit);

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
    GlTexture name;
    std::optional<uint32_t> revision;
    std::optional<Texture::Wrap> wrap;
    float anisotropy = 1;
  };

  void SetSampling(Image& image, const Texture& texture) const;

  std::unordered_map<ObjectId, Geometry> _meshes;
  std::unordered_map<ObjectId, Image> _textures;
  Geometry _batches;
  Texture _white;
  float _mostAnisotropy = 1;
};
