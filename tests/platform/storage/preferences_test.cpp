#include "platform/storage/preferences.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/storage/files.h"
#include "platform/storage/preferences_file.h"
#include "support/full_disk.h"
#include "support/run_test.h"

namespace {

// While it lives another process holds the lock that a writer of the database takes, as a second copy of the game does
// in the middle of its commit. The byte is where SQLite keeps that lock in every file.
class OtherCopyCommitting {
 public:
  explicit OtherCopyCommitting(const std::string& path) {
    int ready[2], release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) throw std::runtime_error("no pipe");
    _release = release[1];
    _child = fork();
    if (_child == 0) {
      close(release[1]);  // so that the read below ends when the parent closes its end
      flock lock{};
      lock.l_type = F_WRLCK;
      lock.l_whence = SEEK_SET;
      lock.l_start = 0x40000001;
      lock.l_len = 1;
      const int file = open(path.c_str(), O_RDWR);
      char byte = fcntl(file, F_SETLK, &lock) == 0 ? 'y' : 'n';
      [[maybe_unused]] const bool told = write(ready[1], &byte, 1) == 1;
      [[maybe_unused]] const bool released = read(release[0], &byte, 1) >= 0;
      _exit(0);
    }
    char byte = 'n';
    _isHolding = read(ready[0], &byte, 1) == 1 && byte == 'y';
    close(ready[0]);
    close(ready[1]);
    close(release[0]);
  }
  ~OtherCopyCommitting() {
    close(_release);
    waitpid(_child, nullptr, 0);
  }

  bool IsHolding() const { return _isHolding; }

 private:
  pid_t _child;
  int _release;
  bool _isHolding = false;
};

class PreferencesTest : public RunTest {
 protected:
  PreferencesFile::Values OnDisk() { return PreferencesFile(path).Load(); }

  const std::string path = data / "preferences.db";
};

TEST_F(PreferencesTest, EveryTypeSurvivesARestartAndKeepsItsType) {
  const std::string awkward("'); DROP TABLE \0 \xC3\xA9\xFF", 20);
  Preferences::SetInt("int", -7);
  Preferences::SetLong("long", INT64_MAX);
  Preferences::SetFloat("float", 0.1f);
  Preferences::SetFloat("nan", NAN);
  Preferences::SetString(awkward, awkward);
  Preferences::SetString("digits", "007");
  Restart();
  EXPECT_EQ(Preferences::GetInt("int"), -7);
  EXPECT_EQ(Preferences::GetLong("long"), INT64_MAX);
  EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
  EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  EXPECT_EQ(Preferences::GetString("digits"), "007");
  EXPECT_EQ(Preferences::GetInt("long", 5), 5);

  Preferences::DeleteAll();
  Preferences::SetInt("int", 1);
  Restart();
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"int", 1}}));
}

TEST_F(PreferencesTest, AFrameCommitsItsChangesWithoutTouchingThoseOfAnotherCopy) {
  Preferences::SetInt("mine", 1);
  PreferencesFile(path).Commit({{"theirs", 2}}, {"theirs"});
  Step();
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"mine", 1}, {"theirs", 2}}));
}

TEST_F(PreferencesTest, WhileAnotherCopyCommitsAFrameWaitsQuietlyAndWarnsOnlyWhenThatLasts) {
  Preferences::SetInt("stickers", 1);
  Step();
  {
    const OtherCopyCommitting other(path);
    ASSERT_TRUE(other.IsHolding());
    Preferences::SetInt("stickers", 2);
    StepFor(2);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    EXPECT_TRUE(Preferences::HasUnsavedChanges());
  }
  StepFor(0.5f);
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"stickers", 2}}));
  EXPECT_FALSE(Preferences::HasUnsavedChanges());

  const OtherCopyCommitting other(path);
  Preferences::SetInt("stickers", 3);
  StepFor(6);
  EXPECT_THAT(TakeWarnings(), OneWith("Cannot save progress"));
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"stickers", 2}}));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndNeverReplacesAnEarlierOne) {
  Preferences::SetInt("stickers", 3);
  Quit();
  const std::string truncated = Files::Read(path)->substr(0, 5000);
  for (const std::string& damage : {truncated, std::string(200, 'x')}) {
    data.Write("preferences.db", damage);
    Restart();
    EXPECT_FALSE(Preferences::HasKey("stickers"));
    EXPECT_THAT(TakeWarnings(), OneWith("is damaged"));
  }
  Preferences::SetInt("stickers", 1);
  Restart();
  EXPECT_EQ(Preferences::GetInt("stickers"), 1);
  EXPECT_EQ(Files::Read(path + ".damaged"), truncated);
  EXPECT_EQ(Files::Read(path + ".damaged-2"), std::string(200, 'x'));
}

TEST_F(PreferencesTest, AFullDiskWarnsOnceKeepsWhatWasStoredAndCatchesUpLater) {
  Preferences::SetInt("stickers", 1);
  Step();
  data.Write("note", "old");
  bool wasNoteWritten = false;
  {
    const FullDisk full;
    Preferences::SetInt("stickers", 2);
    StepFor(5);
    wasNoteWritten = Files::Write(data / "note", "new");
  }
  EXPECT_THAT(TakeWarnings(), OneWith("Cannot save progress"));
  EXPECT_EQ(Preferences::GetInt("stickers"), 2);
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"stickers", 1}}));
  EXPECT_FALSE(wasNoteWritten);
  EXPECT_EQ(Files::Read(data / "note"), "old");
  StepFor(3);
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"stickers", 2}}));
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeLeavesTheRunInMemory) {
  data.Write("file", "");
  options.dataFolder = data / "file/below";
  Restart();
  Preferences::SetInt("stickers", 2);
  Step();
  EXPECT_EQ(Preferences::GetInt("stickers"), 2);
  EXPECT_EQ(TakeWarnings().size(), 2u);
}

}  // namespace
