#pragma once

#include <map>
#include <memory>
#include <string>

#include "online/preview/movie_texture_info.h"
#include "platform/base/run_local.h"

// The run's movies on textures, by id. This platform makes none, so the table stays empty.
class MovieTextureManager {
 public:
  // Null for an id that is not in the table.
  static std::shared_ptr<MovieTextureInfo> getMovie(const std::string& movieId, Vector2 frameSize, int frameCount,
                                                    bool isLooping);

  static inline RunLocal<Handle<SceneObject>> cameraHolder;
  static inline RunLocal<int> numCameras;
  static inline RunLocal<std::map<std::string, std::shared_ptr<MovieTextureInfo>>> movieTextures;
};
