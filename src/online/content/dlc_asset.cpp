#include "online/content/dlc_asset.h"

#include "platform/net/transfer.h"
#include "platform/text/text.h"

namespace {

// The server's words for the two atlas types are not the enumeration's.
AssetType TypeFrom(std::string_view text) {
  if (text == "IMAGE") return AssetType::IMAGE;
  if (text == "VIDEO") return AssetType::VIDEO;
  if (text == "ITEM_BUNDLE") return AssetType::ITEM_BUNDLE;
  if (text == "LEVEL_BUNDLE") return AssetType::LEVEL_BUNDLE;
  if (text == "IMAGE_ATLAS") return AssetType::TEXTURE_ATLAS;
  if (text == "IMAGE_TEXTURE") return AssetType::TEXTURE_ATLAS_TEXTURE;
  return AssetType::TEXT;
}

}  // namespace

DLCAsset::DLCAsset(std::string assetKey, std::string url, std::string_view tags, std::string_view type,
                   std::string_view size)
    : assetType(TypeFrom(type)) {
  requestName = std::move(assetKey);
  requestUrl(std::move(url));
  if (!tags.empty()) assetTags = Text::Split(tags, ASSET_TAG_DELIMITER);
  downloadSize = Text::ParseInt(size).value_or(0);
}

// A server must not have us read the player's own files.
bool DLCAsset::AcceptsAddress() const { return !Transfer::IsLocal(requestUrl()); }

// An error page in place of a bundle would otherwise stay in the cache for good.
bool DLCAsset::AcceptsBody() const {
  const bool isBundle = assetType == AssetType::ITEM_BUNDLE || assetType == AssetType::LEVEL_BUNDLE;
  return !isBundle || _pAssetBundle();
}
