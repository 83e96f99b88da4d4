#pragma once

#include <string>
#include <string_view>

#include "platform/geometry/color.h"
#include "platform/net/transfer.h"

// Helpers for forms and marked-up text.
namespace Extensions {

// The request is not sent: pass it to Transfer::Start.
TransferRequest HttpPost(std::string url, const OrderedMap<std::string, std::string>& post);

// Escapes the angle brackets and nothing else. In editor mode, not even those.
std::string PrintFormatXML(std::string_view xml);

// "#FF7F00". Components are truncated and not clamped, so one outside 0 to 1 takes more than two digits.
std::string ToRGBHash(Color color);

}  // namespace Extensions
