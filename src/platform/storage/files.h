#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files. Nothing here raises or logs.
namespace Files {

// Only a regular file counts.
bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path);

// Writes under a temporary name, syncs and renames, so that a reader finds the old file or the new one and never half
// of either. The folder must exist. False, with the reason in `problem`, leaves the old file as it was. The writer
// holds its temporary locked while it lives.
//
// What writers that are gone left in a folder, their temporaries and the pieces of their pairs, is cleared at the
// folder's first use in a run by any call here that writes it or reads a pair from it, and never again in that run, so
// that no call pays for the rest of the folder. The next use tries again while another process holds its lock.
bool Write(const std::string& path, std::string_view bytes, std::string* problem = nullptr);

// The problem of a call that needs the lock of a folder while another process holds it. The holder may be stopped for
// as long as anyone likes, so no call here waits for another process: it fails at once, and may be tried again later.
inline constexpr char BUSY[] = "The folder is busy: another process holds its lock";

// Replaces two files together, so that a reader finds both old or both new, even after a kill anywhere in the middle,
// once FinishPair has run, and however many write the same pair at once, in this process or in others. Each writer
// writes the new ones beside the first file under names of its own, which end in "~" as no other file in its folder
// may, and holds a lock on them for as long as it lives; once both are whole, a mark says so, and they are moved into
// place under a lock on the folder, so that no other pair lands between the two moves, while a file beside the first,
// NAME.moving~, names the writer. False, with the reason in `problem`, leaves the old pair as it was, unless only the
// second move failed, which FinishPair completes. The problem is BUSY while another process holds the folder's lock.
bool WritePair(const std::string& path, std::string_view bytes, const std::string& otherPath,
               std::string_view otherBytes, std::string* problem = nullptr);
// Completes the replacements of writers that are gone, if they were marked whole, and removes their pieces if not; a
// writer still at work keeps its own. It looks at the whole folder for them: a clearing of the folder at its first
// use removes them too, but finishes only a pair left half moved, since it does not know the other file. False when
// moving fails, or while another process holds the folder's lock.
bool FinishPair(const std::string& path, const std::string& otherPath);

// Two files that WritePair replaces together, read as one pair: both as one writer left them, never one of them old
// and the other new. A pair that a writer left half moved, in a folder where it cannot be finished, is read as that
// writer marked it whole. Each is none when it cannot be read.
struct Pair {
  std::optional<std::string> bytes, otherBytes;
  bool isBusy = false;  // neither was read, since another process held the folder's lock
};
Pair ReadPair(const std::string& path, const std::string& otherPath);

// Whether a relative path from outside, once joined to a folder, is sure to name something within that folder.
bool StaysInside(std::string_view relativePath);

}  // namespace Files
