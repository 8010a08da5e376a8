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

// Every single-byte flip inside an entry's stored body is refused or changes nothing that is
// read, stored and deflated alike (the CRC is checked, not only the size).
TEST(Zip, EveryFlippedBodyByteIsRefused) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "row " + std::to_string(i * 7919 % 1000) + ";";
  for (const bool compress : {false, true}) {
    Platform::ZipWriter writer;
    writer.Add("t.txt", B(text), compress);
    const auto archive = writer.Finish();
    // The local header is 30 bytes and the name; the body follows up to the central directory.
    const std::size_t bodyStart = 30 + 5;
    std::size_t bodyEnd = bodyStart;
    while (bodyEnd + 4 <= archive.size() &&
           !(archive[bodyEnd] == 0x50 && archive[bodyEnd + 1] == 0x4b && archive[bodyEnd + 2] == 1 && archive[bodyEnd + 3] == 2))
      ++bodyEnd;
    ASSERT_GT(bodyEnd, bodyStart + 100);
    int unnoticed = 0;
    for (std::size_t at = bodyStart; at < bodyEnd; ++at) {
      auto damaged = archive;
      damaged[at] ^= 0x01;
      try {
        const auto got = Platform::ZipReader::Open(damaged)->Read("t.txt");
        if (!got || *got != B(text)) ++unnoticed;
      } catch (const Platform::ArchiveError&) {
      }
    }
    EXPECT_EQ(unnoticed, 0) << (compress ? "deflated" : "stored");
  }
}

}  // namespace
