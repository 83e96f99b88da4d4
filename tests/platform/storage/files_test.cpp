#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "support/run_test.h"

using namespace testing;

namespace {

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

}  // namespace
