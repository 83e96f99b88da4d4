/*
 * Carries one found item to the viewer, which reads the field that its type calls for. A name and
 * a type alone do not make an entry populated. The type starts as TEXTURE, so other kinds must set
 * it.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/content/asset.h"
#include "platform/reflect/enums.h"
#include "platform/scene/scene_object.h"

enum class PreviewType { TEXTURE, VIDEO, GAME_OBJECT, TEXT, AUDIO, ASSET_BUNDLE };
VELTO_ENUM(PreviewType, TEXTURE, VIDEO, GAME_OBJECT, TEXT, AUDIO, ASSET_BUNDLE)

// One thing that the preview tool found in a download.
struct PreviewObject {
  // An asset, a template, or neither.
  struct Content {
    explicit operator bool() const { return asset || objectTemplate; }
    // An asset's name comes before a template's, and with neither the name is empty.
    std::string Name() const { return asset ? asset->Name() : objectTemplate ? objectTemplate->Name() : ""; }

    std::shared_ptr<Asset> asset{};
    Handle<SceneObject> objectTemplate{};
  };

  bool isPopulated() const { return previewObject || !downloadedText.empty(); }

  std::string name{};
  Content previewObject{};
  std::string downloadedText{};
  PreviewType type = PreviewType::TEXTURE;
};
