#include "core/util/web_extensions.h"

#include <cmath>

#include "platform/engine/application.h"
#include "platform/text/text.h"

namespace Extensions {
namespace {

// The bits of the truncated value. What no 32-bit integer can hold, NaN included, counts as the lowest one.
uint32_t ChannelBits(float component) {
  const float scaled = component * 255;
  return static_cast<uint32_t>(std::abs(scaled) < 0x1p31f ? static_cast<int32_t>(scaled) : INT32_MIN);
}

}  // namespace

TransferRequest HttpPost(std::string url, const OrderedMap<std::string, std::string>& post) {
  return {.url = std::move(url), .form = {post.begin(), post.end()}};
}

std::string PrintFormatXML(std::string_view xml) {
  return Application::IsEditor() ? std::string(xml) : Text::Replace(Text::Replace(xml, "<", "&lt;"), ">", "&gt;");
}

std::string ToRGBHash(Color color) {
  return Format("#{:02X}{:02X}{:02X}", ChannelBits(color.r), ChannelBits(color.g), ChannelBits(color.b));
}

}  // namespace Extensions
