#pragma once

#include <string>
#include <string_view>

#include "platform/base/ordered_map.h"

// The layout of the cache: each body under its file name, and its response headers in a file beside it.
namespace DownloadCache {

using Headers = OrderedMap<std::string, std::string>;

inline constexpr char DATE_KEY[] = "DATE";
inline constexpr char CACHE_CONTROL_KEY[] = "CACHE-CONTROL";

// What follows the last slash, even one inside the query, up to any question mark.
std::string FileNameOf(std::string_view url);
// Names come from servers, and the cache shares its folder with the player's progress.
bool IsUsableName(std::string_view fileName);

// The extension is dropped, so a.json and a.txt share one.
std::string HeaderPathFor(std::string_view bodyPath);

// It looks like JSON, but nothing is escaped: packaged header files are in this form too.
std::string WriteHeaders(const Headers& headers);
// Adds the names that are not there yet.
void ReadHeaders(std::string_view text, Headers& headers);
std::string WithoutLayout(std::string_view text);

// How many seconds a CACHE-CONTROL value allows, or -1 for none. The last directive that says anything wins.
int LifetimeFrom(std::string_view cacheControl);

}  // namespace DownloadCache
