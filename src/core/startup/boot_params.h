#pragma once

#include <optional>
#include <string>
#include <string_view>

// The parameters that a hosting web page starts the game with.
namespace BootParams {

inline constexpr char LOG_TAG[] = "[BootParams] ";
inline constexpr char PREPEND_FILE_PATH[] = "file:///";

// The address of the packaged folder.
std::string FULL_DATA_PATH();

// This platform has no such page, so there never is one.
inline std::optional<std::string> GetBootParam(std::string_view /*value*/, bool /*doValidate*/) { return std::nullopt; }

// Decodes the escapes, and takes whatever does not begin with "http" for a file in the packaged folder.
std::string ValidateURL(std::string_view url);

}  // namespace BootParams
