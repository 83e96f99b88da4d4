/*
 * Looks up functions by name in shared modules, calls two of them, and checks that an absent name
 * and an absent module both raise.
 */
#include "platform/storage/modules.h"

#include <gmock/gmock.h>

#include "platform/base/error.h"
#include "platform/content/zip_archive.h"
#include "platform/net/remote_client.h"
#include "platform/video/movie_file.h"

namespace {

// Also run from an installed game's folder, where the modules are not beside the program.
TEST(ModulesTest, FindsEachModuleAndSaysWhyOneCannotBeLoaded) {
  EXPECT_NE(Modules::Entry<decltype(OpenMovieFile)>("movie_decoder.so", "OpenMovieFile"), nullptr);
  const auto make = Modules::Entry<decltype(MakeRemoteClient)>("http_client.so", "MakeRemoteClient");
  // The caller owns what the factory returns, so the unique_ptr deletes it within this statement.
  EXPECT_NE(std::unique_ptr<RemoteClient>(make()), nullptr);
  const auto open = Modules::Entry<decltype(OpenZipArchive)>("zip_reader.so", "OpenZipArchive");
  EXPECT_EQ(std::unique_ptr<ZipArchive>(open("no zip")), nullptr);
  // The same module gave an entry above, so only the name is missing here.
  EXPECT_THROW(Modules::Entry("http_client.so", "Missing"), Error);
  // EXPECT_THROW would check only the type; catching by hand lets the message be checked for the
  // module's name.
  try {
    Modules::Entry("missing.so", "Entry");
    ADD_FAILURE() << "a missing module raises";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("missing.so"));
  }
}

}  // namespace
