/*
 * Builds addresses for files in the packaged folder.
 */
#include "core/startup/boot_params.h"

#include "platform/storage/folders.h"
#include "platform/text/encoding.h"
#include "platform/text/text.h"

namespace BootParams {

std::string FULL_DATA_PATH() { return PREPEND_FILE_PATH + Folders::Packaged(); }

std::string ValidateURL(std::string_view url) {
  const std::string decoded = Text::UnescapeUrl(url);
  // "a%20b.json" becomes the packaged folder's address followed by "/a b.json". The folder's own
  // %20 are turned into spaces to match the decoded part.
  return decoded.starts_with("http") ? decoded : Format("{}/{}", Text::Replace(FULL_DATA_PATH(), "%20", " "), decoded);
}

}  // namespace BootParams
