/*
 * Exercises the file helpers on a temporary folder and compares the whole set of files afterwards,
 * so that lost, stray and wrongly overwritten files all show. Make gives each file its own path as
 * contents, and AllFiles lists path and contents together, which reveals where a moved or copied
 * file began. Operations that refuse return false, warn or raise an Error, and the tests check
 * both that answer and the state left on disk.
 */
#include "core/data/file_helper.h"

#include "platform/base/error.h"
#include "platform/storage/files.h"
#include "support/run_test.h"

namespace {

using namespace FileHelper;
using testing::ElementsAre;

class FileHelperTest : public RunTest {
 protected:
  // Each file holds its own first path, which shows where it came from.
  void Make(std::initializer_list<const char*> names) {
    for (const char* name : names) folder.Write(name, name);
  }

  // "path=contents" for every file, in order.
  std::set<std::string> AllFiles() const {
    // A set sorts the entries, since directory iteration has no fixed order.
    std::set<std::string> files;
    for (const Entry& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
      const std::string path = entry.path();
      // Only what can be read as a file is listed, so empty folders go unseen. The extra 1 skips
      // the separator: /t/a/1 under /t becomes a/1.
      if (const auto bytes = Files::Read(path)) files.insert(path.substr(folder.Path().size() + 1) + "=" + *bytes);
    }
    return files;
  }

  TemporaryFolder folder;
};

TEST_F(FileHelperTest, PathsAndAddresses) {
  EXPECT_EQ(AddLocalFileUrlScheme("/data/x.txt"), "file:///data/x.txt");
  // A path without a leading slash gets a third one, while /data/x.txt brings its own.
  EXPECT_EQ(AddLocalFileUrlScheme("C:/x"), "file:///C:/x");
  EXPECT_EQ(AddLocalFileUrlScheme(""), "file:///");
  EXPECT_EQ(CombinePaths({"data/", "x", "y", ""}), "data/x/y");
  // An absolute part discards what came before it.
  EXPECT_EQ(CombinePaths({"data", "x", "/abs"}), "/abs");
}

TEST_F(FileHelperTest, WritingMakesFoldersAndWarnsWhenItCannot) {
  WriteTextFile(folder / "a/b/c", std::vector<std::string>{"1", ""});
  // a/b/c is already a file, so it cannot become the folder this write needs. Both steps warn, and
  // the existing file keeps its text.
  WriteTextFile(folder / "a/b/c/d", "blocked");
  EXPECT_THAT(AllFiles(), ElementsAre("a/b/c=1\n\n"));
  EXPECT_THAT(TakeWarnings(),
              ElementsAre("[FileHelper] EnsureDirectoryExists: Failed to create directory: " + folder / "a/b/c",
                          "[FileHelper] WriteTextFile: Failed to write file:" + folder / "a/b/c/d"));
}

TEST_F(FileHelperTest, ALineActionMayInsertAndRemoveLines) {
  // CRLF, a lone CR and LF each end a line, which makes five lines: drop, drop, twice, an empty
  // one and last.
  folder.Write("in", "drop\r\ndrop\rtwice\n\nlast");
  // The returned number corrects the position after an edit. Erasing gives -1, because the next
  // line has moved into this index and would be skipped; inserting gives 1, because the original
  // line has moved down and would be met again without end.
  const auto edit = [](std::vector<std::string>& lines, int index) {
    if (lines[index] == "drop") {
      lines.erase(lines.begin() + index);
      return -1;
    }
    if (lines[index] != "twice") return 0;
    lines.insert(lines.begin() + index, "twice");
    return 1;
  };
  ForEachLine(folder / "in", edit, folder / "new/out");
  EXPECT_EQ(Files::Read(folder / "new/out"), "twice\ntwice\n\nlast\n");

  // At the first line, -2 would lead to a position before the start of the list.
  EXPECT_THROW(ForEachLine(folder / "in", [](auto&, int) { return -2; }), Error);
  // The first call made new a folder, so it cannot serve as the output file.
  EXPECT_THROW(ForEachLine(folder / "in", nullptr, folder / "new"), Error);
  EXPECT_THROW(ForEachLine(folder / "absent", edit), Error);
  EXPECT_THAT(TakeErrors(), ElementsAre("Failed to read file: " + folder / "absent"));
}

TEST_F(FileHelperTest, AFailedOperationLosesNothing) {
  Make({"a/1", "a/inner/2", "b/3"});
  const std::set<std::string> before = AllFiles();
  EXPECT_FALSE(SafeCopyFile(folder / "a/1", folder / "b/3"));
  EXPECT_FALSE(SafeMoveFile(folder / "a/1", folder / "b/3"));
  EXPECT_FALSE(SafeMoveFile(folder / "a", folder / "c"));
  EXPECT_FALSE(SafeDeleteFile(folder / "a"));
  EXPECT_FALSE(SafeDeleteDirectory(folder / "a", false));
  EXPECT_FALSE(SafeDeleteDirectory(folder / "a/1", true));
  EXPECT_FALSE(SafeDeleteDirectory(folder / "absent", true));
  // Sources and targets that must be refused: an absent source, a folder onto itself, the same
  // folder spelled differently, a folder into its own child, a child onto the parent that holds
  // it, and a folder onto a file.
  const std::pair<const char*, const char*> moves[] = {{"absent", "b"},  {"a", "a"},       {"a", "b/../a/"},
                                                       {"a", "a/inner"}, {"a/inner", "a"}, {"a", "b/3"}};
  for (const auto& [from, to] : moves) EXPECT_FALSE(SafeMoveDirectory(folder / from, folder / to)) << from << " " << to;
  // This call reports nothing, so only the comparison below shows that the contents survived.
  SafeMoveDirectoryContents(folder / "a", folder / "a");
  EXPECT_EQ(AllFiles(), before);
}

TEST_F(FileHelperTest, MovingReplacesFoldersButNotFiles) {
  Make({"a/both", "a/new", "a/sub/1", "b/both", "b/sub/2"});
  // A file whose name is taken stays behind, as a/both does. A folder whose name is taken replaces
  // the other whole instead of merging, so b/sub/2 is gone.
  SafeMoveDirectoryContents(folder / "a", folder / "b");
  EXPECT_THAT(AllFiles(), ElementsAre("a/both=a/both", "b/both=b/both", "b/new=a/new", "b/sub/1=a/sub/1"));

  EXPECT_TRUE(SafeMoveDirectory(folder / "a", folder / "x/y/"));
  EXPECT_TRUE(SafeCopyFile(folder / "b/new", folder / "z/copy"));
  EXPECT_TRUE(SafeDeleteDirectory(folder / "b", true));
  EXPECT_THAT(AllFiles(), ElementsAre("x/y/both=a/both", "z/copy=a/new"));
}

TEST_F(FileHelperTest, CopyingFiltersRenamesOverwritesAndNeverCopiesItself) {
  Make({"a/old", "a/skip", "a/sub/old", "a/copy/new"});
  // The target lies inside the source. The filter receives the name by reference: exchange renames
  // it to new and compares the former name, so only files called old are copied, and a/copy/new is
  // overwritten.
  DirectoryCopy(folder / "a", folder / "a/copy", true,
                [](std::string& name) { return std::exchange(name, "new") == "old"; });
  // Without recursion the sub folder is left out.
  DirectoryCopy(folder / "a/copy", folder / "flat", false);
  EXPECT_THAT(AllFiles(), ElementsAre("a/copy/new=a/old", "a/copy/sub/new=a/sub/old", "a/old=a/old", "a/skip=a/skip",
                                      "a/sub/old=a/sub/old", "flat/new=a/old"));
}

}  // namespace
