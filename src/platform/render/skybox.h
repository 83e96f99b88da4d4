#pragma once

class DrawList;
class Material;
struct TriangleBatch;

// Adds the sky that a material with one of the "Skybox/" shaders describes. The batch is only a place to work in.
void DrawSkybox(DrawList& list, const Material& skybox, TriangleBatch& batch);
