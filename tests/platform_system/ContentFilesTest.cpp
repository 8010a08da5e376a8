/*
 * Checks that ContentFiles reads whole files by name from the content folder and the data folder,
 * by path, and through file: URLs. The fixture sets both folders through AppInfo, which must
 * happen before any name is looked up. A file that cannot be read gives an error or, from the Try
 * calls, an empty result with a reason, while a name that leads out of its folder throws from both
 * kinds.
 */
#include "platform/system/ContentFiles.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/system/AppInfo.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

class ContentFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppInfo::SetStreamingAssetsPath(folder / "content");
    AppInfo::SetPersistentDataPath(folder / "data");
    folder.Write("content/settings.json", "{}");
    folder.Write("data/Config/a.bytes", "cached");
    // This lies beside both folders, so "../secret.txt" would reach a real file from either one if
    // it were let through.
    folder.Write("secret.txt", "outside");
  }
  void TearDown() override { AppInfo::Reset(); }

  TestSupport::TempFolder folder;
};

TEST_F(ContentFilesTest, ReadsTheContentTheDataFolderAndAnyPathWhole) {
  // Larger than one read block, with NUL bytes in it.
  std::string big(200 * 1024, 'x');
  // The NUL shows up any handling as a C string, and the different last byte shows up a lost tail.
  big[7] = '\0';
  big.back() = 'z';
  folder.Write("content/Offline 2B/big.bin", big);

  EXPECT_EQ(ContentFiles::ReadContent("Offline 2B/big.bin"), big);
  EXPECT_EQ(ContentFiles::TryReadContent("settings.json"), "{}");
  EXPECT_EQ(ContentFiles::ReadData("Config/a.bytes"), "cached");
  EXPECT_EQ(ContentFiles::TryReadData("./Config/a.bytes"), "cached");
  EXPECT_EQ(ContentFiles::ReadIn(folder / "data", "Config/a.bytes"), "cached");
  EXPECT_EQ(ContentFiles::ReadFile(folder / "secret.txt"), "outside");
  folder.Write("content/empty.txt", "");
  // An empty file is a valid result and must not be taken for a failed read.
  EXPECT_EQ(ContentFiles::ReadContent("empty.txt"), "");
}

TEST_F(ContentFilesTest, AMissingFileOrAFolderIsAClearError) {
  // The exception is caught by hand because its text is checked too: it must hold the full path
  // and the cause.
  try {
    ContentFiles::ReadContent("builtin/Absent.json");
    FAIL() << "no error";
  } catch (const ContentFileError& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find((folder / "content" / "builtin" / "Absent.json").string()), std::string::npos) << text;
    EXPECT_NE(text.find("no such file"), std::string::npos) << text;
  }
  std::string why;
  EXPECT_FALSE(ContentFiles::TryReadData("Config/b.bytes", &why));
  EXPECT_NE(why.find("Config/b.bytes: no such file"), std::string::npos) << why;
  EXPECT_FALSE(ContentFiles::TryReadData("Config", &why));
  EXPECT_NE(why.find("it is a folder"), std::string::npos) << why;
  EXPECT_THROW(ContentFiles::ReadFile(folder / "absent"), ContentFileError);
}

TEST_F(ContentFilesTest, NamesThatLeaveTheirFolderAreRefused) {
  const std::string outside = (folder / "secret.txt").string();
  // The last name needs its explicit length of 3, or the string would end at the NUL and be just
  // "a".
  for (const std::string& name : {std::string("../secret.txt"), std::string("a/../../secret.txt"),
                                 std::string("..\\secret.txt"), std::string(".."), outside,
                                 std::string(""), std::string("a\0b", 3)}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(ContentFiles::ReadContent(name), ContentFileError);
    // Even the Try form throws here: its empty result is for files that cannot be read, not for
    // forbidden names.
    EXPECT_THROW(ContentFiles::TryReadContent(name), ContentFileError);
    EXPECT_THROW(ContentFiles::TryReadData("../" + name), ContentFileError);
    EXPECT_THROW(ContentFiles::ReadIn(folder / "content", name), ContentFileError);
    EXPECT_THROW(ContentFiles::ContentUrl(name), ContentFileError);
  }
  folder.Write("content/..x/y..", "dots");
  EXPECT_EQ(ContentFiles::ReadContent("..x/y.."), "dots");  // ".." only as a whole part
}

TEST_F(ContentFilesTest, ContentUrlsReadBackThroughTheReader) {
  folder.Write("content/Offline 2B/ä%.bytes", "bundle");
  const std::string url = ContentFiles::ContentUrl("Offline 2B/ä%.bytes");
  EXPECT_EQ(url.rfind("file:///", 0), 0u) << url;
  // The space becomes %20, the two UTF-8 bytes of ä become %C3%A4 and the percent sign %25, while
  // the slash stays.
  EXPECT_NE(url.find("Offline%202B/%C3%A4%25.bytes"), std::string::npos) << url;
  EXPECT_EQ(ContentFiles::ReadUrl(url), "bundle");

  const std::string path = (folder / "secret.txt").string();
  EXPECT_EQ(ContentFiles::ReadUrl("file://" + path), "outside");
  // The scheme is matched without regard to case, and localhost counts as this machine.
  EXPECT_EQ(ContentFiles::ReadUrl("FILE://localhost" + path), "outside");
  // The query and the fragment are cut off before the path is used.
  EXPECT_EQ(ContentFiles::ReadUrl("file:" + path + "?v=2#top"), "outside");
  EXPECT_EQ(ContentFiles::ReadUrl("file:settings.json"), "{}");  // a name of the read-only data

  // These cover a foreign host, a missing path, a cut-off escape, an encoded NUL, a climb out of
  // the folder, another scheme and an absent file.
  for (const std::string& bad : {"file://other.host" + path, std::string("file://"), "file:" + path + "%4",
                                 "file:" + path + "%00", std::string("file:../secret.txt"),
                                 std::string("http://x/y"), "file:" + path + ".absent"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ContentFiles::ReadUrl(bad), ContentFileError);
  }
}

}  // namespace
}  // namespace Platform
