#include <gtest/gtest.h>

#include "platform/archive/Zip.h"

namespace {

std::vector<std::uint8_t> B(const std::string& s) { return {s.begin(), s.end()}; }

TEST(Zip, WritesAndReadsNamedEntries) {
  Platform::ZipWriter writer;
  writer.Add("Init.json", B("{\"a\":1}"));
  writer.Add("art/icon.png", B(std::string(5000, 'p')), false);
  writer.Add("empty.txt", B(""));
  writer.Add("Init.json", B("{\"a\":2}"));  // replaces, keeps its place
  auto reader = Platform::ZipReader::Open(writer.Finish());
  EXPECT_EQ(reader->Names(), (std::vector<std::string>{"Init.json", "art/icon.png", "empty.txt"}));
  EXPECT_EQ(*reader->Read("Init.json"), B("{\"a\":2}"));
  EXPECT_EQ(reader->Read("art/icon.png")->size(), 5000u);
  EXPECT_TRUE(reader->Read("empty.txt")->empty());
  EXPECT_FALSE(reader->Read("init.json").has_value());
  EXPECT_FALSE(reader->Contains("nothing"));
}

TEST(Zip, RejectsWhatIsNotAnArchive) {
  EXPECT_THROW(Platform::ZipReader::Open(B("definitely not a zip archive")), Platform::ArchiveError);
  EXPECT_THROW(Platform::ZipReader::Open({}), Platform::ArchiveError);
  auto bytes = Platform::ZipWriter().Finish();
  EXPECT_TRUE(Platform::ZipReader::Open(bytes)->Names().empty());
  // A damaged entry body is reported, not returned.
  Platform::ZipWriter writer;
  writer.Add("a.txt", B(std::string(1000, 'a')));
  auto archive = writer.Finish();
  archive[40] ^= 0xFF;
  auto reader = Platform::ZipReader::Open(archive);
  EXPECT_THROW(reader->Read("a.txt"), Platform::ArchiveError);
}

}  // namespace
