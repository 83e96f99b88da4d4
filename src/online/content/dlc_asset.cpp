#include "online/content/dlc_asset.h"

#include "platform/base/error.h"
#include "platform/net/transfer.h"
#include "platform/render/texture.h"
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

bool IsPicture(std::string_view bytes) try {
  Texture::Decode(bytes);
  return true;
} catch (const Error&) {
  return false;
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

// An error page in place of a bundle or a picture would otherwise stay in the cache for good. The other types have no
// form that is known here.
bool DLCAsset::AcceptsBody() const {
  switch (assetType) {
    case AssetType::ITEM_BUNDLE:
    case AssetType::LEVEL_BUNDLE: return _pAssetBundle() != nullptr;
    case AssetType::IMAGE:
    case AssetType::TEXTURE_ATLAS_TEXTURE: return IsPicture(ResponseView());
    default: return true;
  }
}
