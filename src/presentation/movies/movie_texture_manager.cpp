/*
 * Looks movies up by id. A call that finds no camera holder first creates one, which outlasts
 * scene changes and is reused by later calls.
 */
#include "presentation/movies/movie_texture_manager.h"

#include "platform/scene/scene_object.h"

std::shared_ptr<MovieTextureInfo> MovieTextureManager::getMovie(const std::string& movieId, Vector2, int, bool) {
  if (!*cameraHolder) {
    SceneObject& holder = SceneObject::Create("MovieTexture Camera Holder");
    holder.SetPosition({0, 1000, 0});
    holder.KeepAcrossScenes();
    *cameraHolder = holder;
  }
  const auto found = movieTextures->find(movieId);
  return found == movieTextures->end() ? nullptr : found->second;
}
