#include "platform/render/gl/gl_assets.h"

#include <GLES2/gl2ext.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/render/gl/gl_program.h"
#include "platform/render/mesh.h"
#include "platform/render/quality_settings.h"

namespace {

using enum GlProgram::Attribute;

void Describe(GLuint attribute, int count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, reinterpret_cast<void*>(offset));
}

// Every mesh has its vertices in one interleaved layout, whatever lists it has, since the software renderer compiles a
// vertex shader anew for each layout that it is drawn with, at some 80 ms each. Missing values are filled in as OpenGL
// would have given them. Only textured programs read texture coordinates, so a mesh without them leaves them off the
// end, and only baked light reads the second set.
struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  Color color;
};
static_assert(sizeof(MeshVertex) == 10 * sizeof(float));

void UploadVertices(const MeshData& data) {
  const bool hasLightmap = !data.lightmapUvs.empty();
  const bool hasUvs = hasLightmap || !data.uvs.empty();
  const size_t uvOffset = sizeof(MeshVertex), lightmapOffset = uvOffset + sizeof(Vector2);
  const size_t stride = hasLightmap ? lightmapOffset + sizeof(Vector2) : hasUvs ? lightmapOffset : uvOffset;
  std::vector<std::byte> vertices(data.positions.size() * stride);
  for (size_t i = 0; i < data.positions.size(); ++i) {
    const MeshVertex vertex{data.positions[i], data.normals.empty() ? Math::UP : data.normals[i],
                            data.colors.empty() ? Colors::WHITE : data.colors[i]};
    std::byte* place = &vertices[i * stride];
    std::memcpy(place, &vertex, sizeof vertex);
    const Vector2 uv = data.uvs.empty() ? Vector2() : data.uvs[i];
    if (hasUvs) std::memcpy(place + uvOffset, &uv, sizeof uv);
    if (hasLightmap) std::memcpy(place + lightmapOffset, &data.lightmapUvs[i], sizeof(Vector2));
  }
  glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), GL_STATIC_DRAW);
  Describe(POSITION, 3, GL_FLOAT, stride, offsetof(MeshVertex, position));
  Describe(NORMAL, 3, GL_FLOAT, stride, offsetof(MeshVertex, normal));
  Describe(COLOR, 4, GL_FLOAT, stride, offsetof(MeshVertex, color));
  hasUvs ? Describe(UV, 2, GL_FLOAT, stride, uvOffset) : glDisableVertexAttribArray(UV);
  hasLightmap ? Describe(LIGHTMAP_UV, 2, GL_FLOAT, stride, lightmapOffset) : glDisableVertexAttribArray(LIGHTMAP_UV);
}

void UploadIndices(const Mesh& mesh) {
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.FirstIndexOf(mesh.SubmeshCount()) * sizeof(uint32_t), nullptr,
               GL_STATIC_DRAW);
  for (int i = 0; i < mesh.SubmeshCount(); ++i) {
    const std::span indices = mesh.Data().submeshes[i];
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, mesh.FirstIndexOf(i) * sizeof(uint32_t), indices.size_bytes(),
                    indices.data());
  }
}

// Multiplying the alpha in keeps the colour of clear pixels from bleeding into outlines when they are filtered.
void UploadPixels(const Texture& texture) {
  std::vector<Pixel> pixels = texture.CopyPixels();
  for (Pixel& pixel : pixels) {
    if (pixel.a == 255) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  if (texture.HasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.HasMipmaps() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

}  // namespace

GlAssets::GlAssets() {
  if (std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_EXT_texture_filter_anisotropic")) {
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &_mostAnisotropy);
  }

  // For meshes that lack these.
  glVertexAttrib3f(NORMAL, 0, 1, 0);
  glVertexAttrib4f(COLOR, 1, 1, 1, 1);

  BindBatches();
  glBindBuffer(GL_ARRAY_BUFFER, _batches.vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _batches.indices);
  Describe(POSITION, 3, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, position));
  Describe(UV, 2, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, uv));
  Describe(COLOR, 4, GL_UNSIGNED_BYTE, sizeof(BatchVertex), offsetof(BatchVertex, color));
}

void GlAssets::Bind(const Mesh& mesh) {
  Geometry& geometry = _meshes[mesh.Id()];
  glBindVertexArray(geometry.layout);
  if (std::exchange(geometry.revision, mesh.Revision()) == mesh.Revision()) return;
  glBindBuffer(GL_ARRAY_BUFFER, geometry.vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
  UploadVertices(mesh.Data());
  UploadIndices(mesh);
}

void GlAssets::Bind(const Texture* texture, int unit) {
  if (!texture) texture = &_white;
  Image& image = _textures[texture->Id()];
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, image.name);
  if (std::exchange(image.revision, texture->Revision()) != texture->Revision()) UploadPixels(*texture);
  SetSampling(image, *texture);
}

void GlAssets::SetSampling(Image& image, const Texture& texture) const {
  if (std::exchange(image.wrap, texture.WrapMode()) != texture.WrapMode()) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, axis, image.wrap == Texture::Wrap::CLAMP ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    }
  }
  // No texture asks for it by itself, so merely enabling it changes nothing.
  const bool isForced = QualitySettings::Anisotropy() == AnisotropicFiltering::ForceEnable;
  const float anisotropy = isForced && texture.HasMipmaps() ? _mostAnisotropy : 1;
  if (std::exchange(image.anisotropy, anisotropy) != anisotropy) {
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
  }
}

void GlAssets::UploadBatches(const DrawList& list) {
  if (list.Indices().empty()) return;
  BindBatches();
  glBindBuffer(GL_ARRAY_BUFFER, _batches.vertices);
  glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
}

void GlAssets::FreeUnused() {
  const auto isGone = [](const auto& entry) { return !Trackable::IsAlive(entry.first); };
  std::erase_if(_meshes, isGone);
  std::erase_if(_textures, isGone);
}
