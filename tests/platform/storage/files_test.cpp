#include "platform/storage/files.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>

#include "platform/text/format.h"
#include "support/run_test.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

// Runs `work` in a child process, where it may change the process as it likes, and answers what it wrote to `out`, or
// none unless the child ended by itself.
std::optional<std::string> InChild(const std::function<void(int out)>& work) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    work(pipeEnds[1]);
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string text;
  char block[4096];
  for (ssize_t count; (count = read(pipeEnds[0], block, sizeof block)) > 0;) text.append(block, count);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return std::nullopt;
  return text;
}

void Tell(int out, std::string_view text) {
  [[maybe_unused]] const bool told = write(out, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// From now on, in this process, nothing in any folder can be renamed or removed, as in a folder that is read-only, or
// another user's. Unlike access rights, this binds root too.
void ForbidChanges() {
  std::vector<sock_filter> filter = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
  for (const long call : {SYS_renameat, SYS_renameat2, SYS_unlinkat, SYS_rename, SYS_unlink}) {
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(call), 0, 1));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EROFS));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    _exit(126);
  }
}

// The folder holds a.txt and its header file, and the pieces of a new pair that another writer left beside them.
struct Leftover {
  std::string what;
  std::vector<std::string> pieces;  // "first", "other" or "mark", as a writer names them
  std::string writer;               // as it names itself; an earlier build named none
  bool isAtWork;                    // it holds its first piece locked, as a writer does while it lives
  bool isCopyNew;                   // its first piece is in place already
  bool isFinished;                  // the new pair, whole, is to be moved in; else the old one stays
};

void PrintTo(const Leftover& leftover, std::ostream* out) { *out << leftover.what; }

class PairTest : public TestWithParam<Leftover> {
 protected:
  std::string Path(std::string_view name) const { return folder / name; }
  std::string Piece(const std::string& piece) const {
    const std::string ending = piece == "first" ? ".new~" : piece == "other" ? ".other.new~" : ".other~";
    return Path("a.txt" + GetParam().writer + ending);
  }
  std::vector<std::string> PiecesLeft() const {
    std::vector<std::string> left;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
      if (file.path().string().ends_with('~')) left.push_back(file.path().filename().string());
    }
    std::ranges::sort(left);
    return left;
  }
  std::vector<std::string> Pieces() const {
    std::vector<std::string> pieces;
    for (const std::string& piece : GetParam().pieces) pieces.push_back(Piece(piece).substr(folder.Path().size() + 1));
    std::ranges::sort(pieces);
    return pieces;
  }

  TemporaryFolder folder;
  const std::string copy = Path("a.txt"), header = Path("a_headerInfo.txt");
};

TEST_P(PairTest, AWriterThatIsGoneIsFinishedOrUndoneAndOneAtWorkIsLeftAlone) {
  const Leftover& leftover = GetParam();
  folder.Write("a.txt", leftover.isCopyNew ? "new copy" : "old copy");
  folder.Write("a_headerInfo.txt", "old header");
  for (const std::string& piece : leftover.pieces) {
    folder.Write(Piece(piece).substr(folder.Path().size() + 1), piece == "first" ? "new copy" : "new header");
  }
  int lock = -1;
  if (leftover.isAtWork) {
    lock = open(Piece("first").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
  }

  ASSERT_TRUE(Files::FinishPair(copy, header));
  const std::string expected = leftover.isFinished && !leftover.isAtWork ? "new" : "old";
  EXPECT_EQ(Files::Read(copy), leftover.isCopyNew ? "new copy" : expected + " copy");
  EXPECT_EQ(Files::Read(header), expected + " header");
  EXPECT_EQ(PiecesLeft(), leftover.isAtWork ? Pieces() : std::vector<std::string>());

  // Another writer of the same pair meanwhile has it whole, and leaves what is not its own.
  std::string problem;
  ASSERT_TRUE(Files::WritePair(copy, "third copy", header, "third header", &problem)) << problem;
  EXPECT_EQ(Files::ReadPair(copy, header).bytes, "third copy");
  EXPECT_EQ(Files::ReadPair(copy, header).otherBytes, "third header");
  EXPECT_EQ(PiecesLeft(), leftover.isAtWork ? Pieces() : std::vector<std::string>());

  // Once the writer at work dies, what it left is its own no longer.
  if (lock >= 0) close(lock);
  ASSERT_TRUE(Files::FinishPair(copy, header));
  EXPECT_THAT(PiecesLeft(), IsEmpty());
  const Files::Pair pair = Files::ReadPair(copy, header);
  EXPECT_EQ(pair.bytes, leftover.isFinished && leftover.isAtWork ? "new copy" : "third copy");
  EXPECT_EQ(pair.otherBytes, leftover.isFinished && leftover.isAtWork ? "new header" : "third header");
}

INSTANTIATE_TEST_SUITE_P(Leftovers, PairTest,
                         Values(Leftover{"GoneWhileWriting", {"first"}, ".41-0", false, false, false},
                                Leftover{"GoneBeforeTheMark", {"first", "other"}, ".41-0", false, false, false},
                                Leftover{"GoneOnceMarkedWhole", {"first", "mark"}, ".41-7", false, false, true},
                                Leftover{"GoneBetweenTheMoves", {"mark"}, ".41-7", false, true, true},
                                Leftover{"GoneUndoing", {"other"}, ".41-0", false, false, false},
                                Leftover{"AnEarlierBuildsMarkedWhole", {"first", "mark"}, "", false, false, true},
                                Leftover{"AnEarlierBuildsNotMarked", {"first", "other"}, "", false, false, false},
                                Leftover{"AtWorkWriting", {"first", "other"}, ".41-0", true, false, false},
                                Leftover{"AtWorkMarkedWhole", {"first", "mark"}, ".41-0", true, false, true}),
                         [](const TestParamInfo<Leftover>& info) { return info.param.what; });

// A writer that cannot write its pieces, or move them in, leaves the pair as it was, and nothing of its own.
TEST(FilesTest, APairThatCannotBeWrittenLeavesTheOldOne) {
  TemporaryFolder folder;
  const std::string copy = folder / "a.txt", header = folder / "a_headerInfo.txt";
  std::string problem;
  EXPECT_FALSE(Files::WritePair(folder / "missing/a.txt", "new", folder / "missing/a_headerInfo.txt", "new", &problem));
  EXPECT_EQ(problem, std::strerror(ENOENT));

  folder.Write("a.txt/inside", "a folder where the copy goes");
  folder.Write("a_headerInfo.txt", "old header");
  EXPECT_FALSE(Files::WritePair(copy, "new", header, "new", &problem));
  EXPECT_EQ(problem, std::strerror(EISDIR));
  EXPECT_EQ(Files::Read(header), "old header");
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 2);
}

// A writer killed between its two moves left the new copy beside the old header file, in a folder that cannot be
// written, so that no one can finish the pair: a reader takes the header file that the writer marked whole.
TEST(FilesTest, APairLeftHalfMovedWhereItCannotBeFinishedIsReadAsItsWriterMarkedIt) {
  TemporaryFolder folder;
  const std::string copy = folder / "a.txt", header = folder / "a_headerInfo.txt";
  folder.Write("a.txt", "new copy");
  folder.Write("a_headerInfo.txt", "old header");
  folder.Write("a.txt.41-7.other~", "new header");
  const std::optional<std::string> read = InChild([&](int out) {
    ForbidChanges();
    const Files::Pair pair = Files::ReadPair(copy, header);
    Tell(out, pair.bytes.value_or("none") + "|" + pair.otherBytes.value_or("none"));
  });
  EXPECT_EQ(read, "new copy|new header");

  // Once the folder can be written, the pair is finished as it was marked.
  ASSERT_TRUE(Files::FinishPair(copy, header));
  EXPECT_EQ(Files::Read(header), "new header");
  EXPECT_FALSE(Files::Exists(folder / "a.txt.41-7.other~"));
}

// Another process holds the folder's lock, and may be stopped for ever: each call fails at once, and changes nothing.
TEST(FilesTest, WhileAnotherHoldsTheFoldersLockNoCallWaitsForIt) {
  TemporaryFolder folder;
  const std::string copy = folder / "a.txt", header = folder / "a_headerInfo.txt";
  ASSERT_TRUE(Files::WritePair(copy, "old copy", header, "old header"));
  for (const int lock : {LOCK_EX, LOCK_SH}) {
    const int other = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(other, lock), 0);
    std::string problem;
    // On a thread, so that a call that waits shows as one, and ends once the lock is let go.
    auto writing =
        std::async(std::launch::async, [&] { return Files::WritePair(copy, "new", header, "new", &problem); });
    auto reading = std::async(std::launch::async, [&] { return Files::ReadPair(copy, header); });
    const bool haveEnded =
        writing.wait_for(2s) == std::future_status::ready && reading.wait_for(2s) == std::future_status::ready;
    close(other);
    ASSERT_TRUE(haveEnded) << "a call waited for the other's lock";
    EXPECT_FALSE(writing.get());
    EXPECT_EQ(problem, Files::BUSY);
    const Files::Pair pair = reading.get();
    EXPECT_EQ(pair.isBusy, lock == LOCK_EX);
    EXPECT_EQ(pair.bytes, lock == LOCK_EX ? std::nullopt : std::optional<std::string>("old copy"));
    EXPECT_EQ(Files::Read(copy), "old copy");
    EXPECT_EQ(Files::Read(header), "old header");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 2);
  }
}

class LeftoversTest : public RunTest {
 protected:
  // Holds it locked, as a writer does while it lives.
  void HoldLocked(const std::string& name) {
    held.push_back(open((data / name).c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(flock(held.back(), LOCK_EX), 0);
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) names.push_back(file.path().filename());
    return names;
  }
  ~LeftoversTest() override {
    for (const int fd : held) close(fd);
  }

  std::vector<int> held;
};

// Writers of other files killed in an earlier run left temporaries and pieces of pairs, some marked whole, beside the
// file at hand. The first write, store or read of a pair in the folder in a run clears them all, and leaves a live
// writer's, and what only looks like theirs.
TEST_F(LeftoversTest, TheFirstUseOfAFolderInARunClearsWhatWritersThatAreGoneLeftAnywhereInIt) {
  const std::vector<std::string> kept = {"a.txt.41-x.tmp",   "a.txt.41-0.tmp~",        "a.txt.tmp", "b.txt.43-0.tmp",
                                         "d.json.44-1.new~", "d.json.44-1.other.new~", "notes.txt"};
  for (const std::string& name : kept) data.Write(name, "kept");
  HoldLocked("b.txt.43-0.tmp");
  HoldLocked("d.json.44-1.new~");
  const std::vector<std::function<void()>> firstUses = {
      [&] { ASSERT_TRUE(Files::Write(data / "a.txt", "new")); },
      [&] { ASSERT_TRUE(Files::WritePair(data / "e.json", "copy", data / "e_headerInfo.txt", "headers")); },
      [&] { EXPECT_EQ(Files::ReadPair(data / "e.json", data / "e_headerInfo.txt").bytes, "copy"); },
  };
  for (size_t use = 0; use < firstUses.size(); ++use) {
    Restart();
    // Killed at the sync of its first piece, and right after it marked its pair whole; a plain write killed.
    data.Write("b.json.41-3.new~", "killed while syncing");
    data.Write("c.json.41-5.new~", "killed once marked whole");
    data.Write("c.json.41-5.other~", "killed once marked whole");
    data.Write("c.json.moving~", ".41-5");
    data.Write("b.txt.42-3.tmp", "killed");
    data.Write("e.json.new~", "an earlier build's, killed");
    firstUses[use]();
    EXPECT_THAT(Files(), UnorderedElementsAreArray([&] {
                  std::vector<std::string> left = kept;
                  left.insert(left.end(), {"a.txt", "e.json", "e_headerInfo.txt"});
                  if (use == 0) std::erase(left, "e.json"), std::erase(left, "e_headerInfo.txt");
                  return left;
                }()))
        << "after the first use " << use;
  }
}

// A writer that dies between its two moves, after the folder was cleared in this run, names itself beside the pair,
// and a read finds its mark there without looking at the rest of the folder. Here the second move fails instead, which
// leaves the pair the same way.
TEST_F(LeftoversTest, APairLeftHalfMovedLaterInTheRunIsReadAsItsWriterMarkedIt) {
  const std::string copy = data / "a.txt", header = data / "a_headerInfo.txt";
  ASSERT_TRUE(Files::WritePair(copy, "old copy", header, "old header"));
  std::filesystem::remove(header);
  data.Write("a_headerInfo.txt/inside", "a folder where the header file goes");
  std::string problem;
  ASSERT_FALSE(Files::WritePair(copy, "new copy", header, "new header", &problem));
  EXPECT_EQ(problem, std::strerror(EISDIR));
  const Files::Pair pair = Files::ReadPair(copy, header);
  EXPECT_EQ(pair.bytes, "new copy");
  EXPECT_EQ(pair.otherBytes, "new header");

  std::filesystem::remove_all(header);
  ASSERT_TRUE(Files::FinishPair(copy, header));
  EXPECT_EQ(Files::Read(header), "new header");
  EXPECT_THAT(Files(), UnorderedElementsAre("a.txt", "a_headerInfo.txt"));
}

class FileSizeLimitTest : public RunTest {};

// Past the process's limit on the size of a file, a write fails with the system's reason, as on a full disk, and the
// game goes on.
TEST_F(FileSizeLimitTest, AWritePastItFailsWithItsReasonAndLeavesTheOldFiles) {
  const std::string copy = data / "a.txt", header = data / "a_headerInfo.txt";
  ASSERT_TRUE(Files::WritePair(copy, "old copy", header, "old header"));
  const std::optional<std::string> problems = InChild([&](int out) {
    const rlimit limit{1000, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string large(4000, 'x');
    std::string pairProblem, problem;
    const bool hasWritten = Files::WritePair(copy, large, header, "new header", &pairProblem) ||
                            Files::Write(data / "b.txt", large, &problem);
    Tell(out, hasWritten ? "written" : pairProblem + "|" + problem);
  });
  EXPECT_EQ(problems, Format("{0}|{0}", std::strerror(EFBIG)));
  EXPECT_EQ(Files::Read(copy), "old copy");
  EXPECT_EQ(Files::Read(header), "old header");
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(data.Path())), 2);
}

}  // namespace
