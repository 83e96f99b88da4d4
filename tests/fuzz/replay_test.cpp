// Replays what the fuzzers found, and their seeds, each through its target as the fuzzer ran it. A case is a file under
// cases/TARGET/, and says what the reader must answer: a piece of its documented error, or of its outcome.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "fuzz/fuzz_targets.h"
#include "platform/storage/files.h"
#include "platform/text/format.h"

namespace {

constexpr double MOST_SECONDS = 20;  // for one input; the fuzzers call an input that takes longer a hang

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  // The iterator would throw for a missing folder; an empty list lets a target without cases do
  // without one.
  if (!std::filesystem::is_directory(folder)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  // The iterator's order is unspecified, while Replay compares this list with the keys of a
  // std::map, which come sorted.
  std::ranges::sort(names);
  return names;
}

// The piece of the target's answer that each case must give, by file name.
void Replay(std::string_view targetName, const std::map<std::string, std::string>& cases) {
  const FuzzTarget* target = FindFuzzTarget(targetName);
  // Ends Replay at once when the name is not in the table, as target is dereferenced below.
  ASSERT_NE(target, nullptr);
  const std::string folder = Format("{}/cases/{}", FUZZ_FOLDER, targetName);
  std::vector<std::string> expected;
  for (const auto& [name, said] : cases) expected.push_back(name);
  // Holds both ways: a file without an entry fails, and so does an entry without a file. With {}
  // the folder must be empty or absent.
  EXPECT_EQ(FilesIn(folder), expected) << "every case says what it must give";

  const auto run = [&](const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    std::string said;
    // A throw is recorded as a failure and the replay goes on; said then stays empty, so a case
    // with a piece to find fails on that too. A file that cannot be read throws from value() and
    // is reported the same way.
    EXPECT_NO_THROW(said = target->run(Files::Read(path).value())) << path;
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    // Measured once the target has returned, so an input that never ends is not cut short here.
    EXPECT_LT(taken.count(), MOST_SECONDS) << path;
    return said;
  };
  // The piece need only occur somewhere in the answer, so "2 groups" would also be found in "12
  // groups".
  for (const auto& [name, piece] : cases) EXPECT_THAT(run(folder + "/" + name), testing::HasSubstr(piece)) << name;
  const std::string seeds = Format("{}/seeds/{}", FUZZ_FOLDER, targetName);
  EXPECT_THAT(FilesIn(seeds), testing::Not(testing::IsEmpty()));
  // Seeds have no expected answer: they must end in time without a throw, and what they return is
  // dropped.
  for (const std::string& name : FilesIn(seeds)) run(seeds + "/" + name);
}

TEST(FuzzCases, Json) { Replay("json", {}); }
TEST(FuzzCases, Flow) { Replay("flow", {}); }
TEST(FuzzCases, FlowScenes) { Replay("flow_scenes", {}); }
TEST(FuzzCases, Scene) { Replay("scene", {}); }
TEST(FuzzCases, Bundle) { Replay("bundle", {}); }
TEST(FuzzCases, CachedHeaders) { Replay("cached_headers", {}); }
TEST(FuzzCases, Catalogue) { Replay("catalogue", {}); }
TEST(FuzzCases, DatabaseReply) { Replay("database_reply", {}); }
TEST(FuzzCases, RawReply) {
  // What follows "failed: " is the request's own error, as FuzzRawReply passes it on, so a new
  // wording there needs a new piece here.
  Replay("raw_reply", {{"chunked_twice.txt", "failed: The reply's body is chunked twice"},
                       {"deflated.txt", "failed: The body is in the content coding [deflate]"},
                       {"ended_by_close.txt", "kept 3 bytes"},
                       {"folded_chunks.txt", "failed: The reply's TRANSFER-ENCODING is folded over lines"},
                       {"folded_coding.txt", "failed: The body is in the content coding [gzip]"},
                       {"long_trailer.txt", "failed: A line of the reply's trailer is longer than"},
                       {"no_content.txt", "failed: The reply is a 204, not the asset"},
                       {"not_modified.txt", "failed: The reply is a 304, not the asset"},
                       {"partial.txt", "failed: The reply is a 206, not the asset"},
                       {"spaced_coding.txt", "failed: The reply's field [Transfer-Encoding] has white space before"},
                       {"status_in_head.txt", "failed: The reply is a 206, not the asset"},
                       {"trailer_lifetime.txt", "kept 4 bytes"},
                       {"trailer_status.txt", "failed: The reply is a 206, not the asset"},
                       {"unfollowed_redirect.txt", "failed: The reply is a 302, not the asset"},
                       {"unreadable_length.txt", "failed: The reply's length [99999999999999999999] is no number"}});
}
TEST(FuzzCases, SaveGroups) {
  Replay("save_groups", {{"entry_key_as_group.txt", "2 groups"}, {"foreign_key_in_list.txt", "2 groups"}});
}
TEST(FuzzCases, Scramblers) { Replay("scramblers", {}); }
TEST(FuzzCases, Model) { Replay("model", {}); }

}  // namespace
