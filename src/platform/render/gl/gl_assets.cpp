#include "platform/render/gl/gl_assets.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/render/gl/gl_picture.h"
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

// Never more, so that a picture that grows on the screen is uploaded again no more than this many times.
constexpr int MOST_SKIPPED_LEVELS = 2;

int LevelCount(const Texture& texture) {
  return texture.HasMipmaps() ? std::bit_width(static_cast<unsigned>(std::max(texture.Width(), texture.Height()))) : 1;
}

int LevelSide(int side, int level) { return std::max(1, side >> level); }

size_t BytesOf(const Texture& texture, int firstLevel) {
  size_t bytes = 0;
  for (int level = firstLevel; level < LevelCount(texture); ++level) {
    bytes += size_t(LevelSide(texture.Width(), level)) * LevelSide(texture.Height(), level) * sizeof(Pixel);
  }
  return bytes;
}

// Multiplying the alpha in keeps the colour of clear pixels from bleeding into outlines when they are filtered.
std::vector<Pixel> PremultipliedPixels(const Texture& texture) {
  std::vector<Pixel> pixels = texture.CopyPixels();
  for (Pixel& pixel : pixels) {
    if (pixel.a == 255) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  return pixels;
}

// Makes the coarse levels as mipmapping makes every level, each from the one before at half its size, so that they are
// exactly what a whole upload would have drawn with. No more than two of those levels are on the device at once, and
// the whole picture only for the moment, instead of the whole picture with all its levels.
void UploadCoarseLevels(GLuint name, const Texture& texture, int firstLevel) {
  const int width = texture.Width(), height = texture.Height(), levels = LevelCount(texture);
  GLint reading = 0, drawing = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
  const bool isScissored = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  {
    GlFramebuffer reader, writer;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, writer);
    std::optional<GlTexture> halves[2];
    {
      const std::vector<Pixel> pixels = PremultipliedPixels(texture);  // before the storage, which it outlives
      glBindTexture(GL_TEXTURE_2D, halves[0].emplace());
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    for (int level = 1; level <= firstLevel; ++level) {
      std::optional<GlTexture>& source = halves[(level - 1) % 2];
      std::optional<GlTexture>& halved = halves[level % 2];
      const bool isLast = level == firstLevel;
      glBindTexture(GL_TEXTURE_2D, isLast ? name : GLuint(halved.emplace()));
      glTexStorage2D(GL_TEXTURE_2D, isLast ? levels - firstLevel : 1, GL_RGBA8, LevelSide(width, level),
                     LevelSide(height, level));
      glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *source, 0);
      glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, isLast ? name : *halved, 0);
      glBlitFramebuffer(0, 0, LevelSide(width, level - 1), LevelSide(height, level - 1), 0, 0, LevelSide(width, level),
                        LevelSide(height, level), GL_COLOR_BUFFER_BIT, GL_LINEAR);
      source.reset();
    }
  }
  glBindTexture(GL_TEXTURE_2D, name);
  glFinish();  // the software renderer would otherwise make the next levels before it has finished drawing the first
  glGenerateMipmap(GL_TEXTURE_2D);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawing);
  if (isScissored) glEnable(GL_SCISSOR_TEST);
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

void GlAssets::Bind(const Texture* texture, int unit, float texelsPerPixel) {
  if (!texture) texture = &_white;
  Image& image = _textures[texture->Id()];
  image.isReleasing = false;
  glActiveTexture(GL_TEXTURE0 + unit);
  const int firstLevel = std::min(image.firstLevel, FirstLevelFor(*texture, texelsPerPixel));
  if (std::exchange(image.revision, texture->Revision()) != texture->Revision() || firstLevel < image.firstLevel) {
    Upload(image, *texture, firstLevel);
  } else {
    glBindTexture(GL_TEXTURE_2D, *image.name);
  }
  SetSampling(image, *texture);
}

std::shared_ptr<Texture> GlAssets::Capture(const GlPicture& picture) {
  auto texture = Texture::OnDevice(picture.Width(), picture.Height(),
                                   [this, isAlive = std::weak_ptr(_isAlive)](const Texture& captured) {
                                     return isAlive.expired() ? std::vector<Pixel>() : ReadBack(captured);
                                   });
  Image& image = _textures[texture->Id()];
  image.name.emplace();
  image.revision = texture->Revision();
  image.firstLevel = 0;
  image.isCapture = true;
  glBindTexture(GL_TEXTURE_2D, *image.name);
  picture.CopyInto(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  image.bytes = size_t(texture->Width()) * texture->Height() * sizeof(Pixel);
  return texture;
}

void GlAssets::Release(const Texture& texture) {
  const auto found = _textures.find(texture.Id());
  if (found != _textures.end() && !found->second.isCapture) found->second.isReleasing = true;
}

void GlAssets::FinishPicture() {
  std::erase_if(_textures, [](const auto& entry) { return entry.second.isReleasing; });
}

size_t GlAssets::TextureBytes() const {
  size_t bytes = 0;
  for (const auto& [id, image] : _textures) bytes += image.bytes;
  return bytes;
}

void GlAssets::Upload(Image& image, const Texture& texture, int firstLevel) const {
  // A texture with coarse levels only has fixed storage; one of level 0 is filled in place.
  if (!image.name || firstLevel > 0 || image.firstLevel > 0) {
    image.name.emplace();
    image.wrap.reset();
    image.anisotropy = 1;
  }
  if (firstLevel > 0) {
    UploadCoarseLevels(*image.name, texture, firstLevel);
  } else {
    glBindTexture(GL_TEXTURE_2D, *image.name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 PremultipliedPixels(texture).data());
    if (texture.HasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.HasMipmaps() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  image.firstLevel = firstLevel;
  image.bytes = BytesOf(texture, firstLevel);
  image.isCapture = false;
}

// A pixel reads level ceil(lambda + 1/2) - 1 of the nearest mipmap when lambda = log2(texels per pixel) is above
// 1/2, and level 0 below that: the finer ones are never read.
int GlAssets::FirstLevelFor(const Texture& texture, float texelsPerPixel) const {
  if (!texture.HasMipmaps() || AnisotropyFor(texture) > 1) return 0;  // it reads finer levels than that
  const float lambda = std::log2(std::min(texelsPerPixel, 65536.0f));
  if (!(lambda > 0.5f)) return 0;
  const int level = static_cast<int>(std::ceil(lambda + 0.5f)) - 1;
  return std::min({level, MOST_SKIPPED_LEVELS, LevelCount(texture) - 1});
}

std::vector<Pixel> GlAssets::ReadBack(const Texture& texture) const {
  const auto found = _textures.find(texture.Id());
  if (found == _textures.end() || found->second.firstLevel != 0) return {};
  GLint reading = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  std::vector<Pixel> pixels(size_t(texture.Width()) * texture.Height());
  {
    GlFramebuffer reader;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *found->second.name, 0);
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
  return pixels;
}

// No texture asks for it by itself, so merely enabling it changes nothing.
float GlAssets::AnisotropyFor(const Texture& texture) const {
  const bool isForced = QualitySettings::Anisotropy() == AnisotropicFiltering::ForceEnable;
  return isForced && texture.HasMipmaps() ? _mostAnisotropy : 1;
}

void GlAssets::SetSampling(Image& image, const Texture& texture) const {
  if (std::exchange(image.wrap, texture.WrapMode()) != texture.WrapMode()) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, axis, image.wrap == Texture::Wrap::CLAMP ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    }
  }
  const float anisotropy = AnisotropyFor(texture);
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
