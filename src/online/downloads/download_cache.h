#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/ordered_map.h"
#include "platform/time/date_time.h"

// The layout of the cache: each body under its file name, and its response headers in a file beside it.
namespace DownloadCache {

using Headers = OrderedMap<std::string, std::string>;

inline constexpr char DATE_KEY[] = "DATE";
inline constexpr char CACHE_CONTROL_KEY[] = "CACHE-CONTROL";
inline constexpr char AGE_KEY[] = "AGE";

// What follows the last slash, even one inside the query, up to any question mark.
std::string FileNameOf(std::string_view url);
// Names come from servers, and the cache shares its folder with the player's progress, with the pieces of a copy
// being replaced, whose names end in "~", and with the header files.
bool IsUsableName(std::string_view fileName);
// Why a copy of that name is not kept, in words that name it, or none.
std::optional<std::string> WhyNotToCache(std::string_view fileName);
// In the cache and in the packaged folder alike, a file of such a name is a header file, and never a copy.
bool IsHeaderFileName(std::string_view fileName);

// The extension is dropped, so a.json and a.txt give one name: the first of them stored has it, and the other has a
// header file named after its whole name (HeaderFileOf). A packaged copy has this one.
std::string HeaderPathFor(std::string_view bodyPath);

// The header file that belongs to the cached copy at `bodyPath`, for reading and for writing alike. A header file
// names its copy, so that one name's header file never judges another's copy, and the first name to come keeps the
// name that HeaderPathFor gives. Earlier builds named no copy, and their header file is the copy's own when no other
// copy beside it could claim it; when one could, `isKnown` is false, and it judges neither.
struct HeaderFile {
  std::string path;
  bool isKnown = true;
  bool mayNameNoCopy = false;  // an unnamed header file there was written by an earlier build for this copy
};
HeaderFile HeaderFileOf(const std::string& bodyPath);
// Whether a header file's text belongs to the copy of that name, as the choice of HeaderFileOf has it.
bool IsHeaderFileOf(std::string_view text, std::string_view fileName, const HeaderFile& file);

// It looks like JSON. Its first pair says when the copy was stored, in UTC, and marks the form in which quotes and
// backslashes are escaped with a backslash; the pair after it names the copy, when one is given. Earlier builds wrote
// neither, and packaged header files may be in that form.
std::string WriteHeaders(const Headers& headers, DateTime storedUtc, std::string_view copyName = {});
// The copy that a header file names, if it names one.
std::optional<std::string> CopyNamedIn(std::string_view text);
// Adds the names that are not there yet, and gives the moment the copy was stored, which the earlier form does not say.
// That form is read as it always was: its values end at the next quote, and an empty token is no name. Names are read
// in upper case, as the transfer gives them.
std::optional<DateTime> ReadHeaders(std::string_view text, Headers& headers);
std::string WithoutLayout(std::string_view text);

// How many seconds a CACHE-CONTROL value allows, or -1 for none. The last directive that says anything wins: a
// max-age of digits alone, quoted or not, or a no-cache or no-store. A max-age too large to count is the largest.
int LifetimeFrom(std::string_view cacheControl);
// The moment from which a copy's lifetime runs: when it came, less the age that its DATE and AGE gave it by then. A
// DATE after that moment says nothing of its age. Of an AGE that is a list, only the first member counts; one that is
// not a plain number is ignored, and one too large to read is older than any lifetime.
DateTime AgeStart(const Headers& headers, DateTime came);

}  // namespace DownloadCache
