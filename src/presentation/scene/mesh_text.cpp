/*
 * Writes a mesh out as text: all positions, then normals, then texture coordinates, and last the
 * faces of each submesh under its material's name. MeshToFile builds the whole text in memory
 * before it writes.
 */
#include "presentation/scene/mesh_text.h"

#include "platform/base/error.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/files.h"
#include "platform/text/format.h"

namespace {

std::string MaterialName(const MeshRenderer& renderer, size_t submesh) {
  // There may be fewer materials than submeshes, and a slot may be null.
  const Renderer::Materials& materials = renderer.SharedMaterials();
  return submesh < materials.size() && materials[submesh] ? materials[submesh]->Name() : "";
}

}  // namespace

std::string MeshToString(const MeshRenderer& renderer) {
  // Stands in for a missing mesh, and has to outlive the reference below.
  const MeshData empty;
  const MeshData& mesh = renderer.SharedMesh() ? renderer.SharedMesh()->Data() : empty;

  std::string text = Format("g {}\n", renderer.Name());
  for (const Vector3& position : mesh.positions) text += Format("v {0} {1} {2}\n", position.x, position.y, position.z);
  text += "\n";
  for (const Vector3& normal : mesh.normals) text += Format("vn {0} {1} {2}\n", normal.x, normal.y, normal.z);
  text += "\n";
  for (const Vector2& uv : mesh.uvs) text += Format("vt {0} {1}\n", uv.x, uv.y);

  for (size_t submesh = 0; submesh < mesh.submeshes.size(); ++submesh) {
    text += Format("\nusemtl {0}\nusemap {0}\n", MaterialName(renderer, submesh));
    const std::vector<uint32_t>& indices = mesh.submeshes[submesh];
    for (size_t i = 0; i < indices.size(); i += 3) {
      // OBJ counts from 1, and one index serves position, texture coordinate and normal alike: the
      // triangle 0, 1, 2 becomes "f 1/1/1 2/2/2 3/3/3". The number of indices must be a multiple
      // of three.
      text += Format("f {0}/{0}/{0} {1}/{1}/{1} {2}/{2}/{2}\n", indices[i] + 1, indices[i + 1] + 1, indices[i + 2] + 1);
    }
  }
  return text;
}

void MeshToFile(const MeshRenderer& renderer, const std::string& filename) {
  std::string problem;
  if (!Files::Write(filename, MeshToString(renderer), &problem)) {
    throw Error(Format("Cannot write {}: {}", filename, problem));
  }
}
