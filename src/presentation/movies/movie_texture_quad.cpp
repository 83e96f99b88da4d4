/*
 * Builds a square of two triangles and gives it to the renderer. It is 2 units wide at a distance
 * of 1.1, which a view of about 84.5 degrees spans exactly.
 */
#include "presentation/movies/movie_texture_quad.h"

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

void MovieTextureQuad::OnCreated() {
  constexpr float DISTANCE = 1.1f;
  MeshData quad;
  quad.positions = {{-1, 1, DISTANCE}, {1, 1, DISTANCE}, {-1, -1, DISTANCE}, {1, -1, DISTANCE}};
  quad.uvs = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
  quad.lightmapUvs = quad.uvs;
  quad.submeshes = {{0, 1, 2, 2, 1, 3}};
  GetComponent<MeshRenderer>()->SetSharedMesh(std::make_shared<Mesh>(std::move(quad)));
}
