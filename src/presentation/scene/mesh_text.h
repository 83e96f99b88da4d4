#pragma once

#include <string>

class MeshRenderer;

// The renderer's mesh as OBJ text, in the mesh's own axes and winding. Every face names a position, a texture
// coordinate and a normal, whether or not the mesh has them.
std::string MeshToString(const MeshRenderer& renderer);
// Raises an Error when the file cannot be written.
void MeshToFile(const MeshRenderer& renderer, const std::string& filename);
