/*
 * Registers the text asset type and teaches Resources to make one from a file in the texts folder,
 * without its byte order mark.
 */
#include "platform/content/text_resource.h"

#include "platform/content/resources.h"
#include "platform/reflect/type_of.h"
#include "platform/text/encoding.h"

void TextResource::Register() {
  const auto decode = [](std::string_view bytes) {
    return std::make_shared<TextResource>(std::string(Text::WithoutByteOrderMark(bytes)));
  };
  Types::Register<TextResource>();
  Resources::AddAssetFormat(typeid(TextResource), {"texts", {EXTENSIONS.begin(), EXTENSIONS.end()}, decode});
}
