#pragma once

#include <string>
#include <vector>

#include "online/downloads/download_request.h"

enum class AssetType { TEXT, IMAGE, VIDEO, ITEM_BUNDLE, LEVEL_BUNDLE, TEXTURE_ATLAS, TEXTURE_ATLAS_TEXTURE };
VELTO_ENUM(AssetType, TEXT, IMAGE, VIDEO, ITEM_BUNDLE, LEVEL_BUNDLE, TEXTURE_ATLAS, TEXTURE_ATLAS_TEXTURE)

// One entry of the content catalogue, and the request that fetches it. The DLCFacade owns it.
class DLCAsset : public DownloadRequest {
 public:
  static constexpr char ASSET_TAG_DELIMITER = ',';

  // From the texts of the server's reply. Tags are not trimmed, and an unknown type is TEXT.
  DLCAsset(std::string assetKey, std::string url, std::string_view tags, std::string_view type, std::string_view size);

  std::vector<std::string> assetTags;
  AssetType assetType;

 protected:
  bool AcceptsAddress() const override;
  bool AcceptsBody() const override;
};
