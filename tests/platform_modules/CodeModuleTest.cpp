#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/engine/Application.h"
#include "platform/modules/CodeModule.h"
#include "platform/modules/SharedObjectCheck.h"

namespace {

std::vector<std::uint8_t> ModuleBytes() {
  std::ifstream in(TEST_MODULE_PATH, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test starts as a fresh process would: no key and no metadata name is known yet.
class CodeModule : public ::testing::Test {
 protected:
  void SetUp() override { Platform::Application::Reset(); }
};

TEST_F(CodeModule, LoadsFromBytesOncePerKey) {
  const auto bytes = ModuleBytes();
  ASSERT_FALSE(bytes.empty());
  auto module = Platform::CodeModule::Load("answer", bytes);
  auto* answer = module->Function<int()>("Rez2TestAnswer");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  EXPECT_EQ(module->Symbol("NotExported"), nullptr);

  // Same key: the first module, even with other bytes; its state is shared.
  auto again = Platform::CodeModule::Load("answer", std::vector<std::uint8_t>{1, 2, 3});
  EXPECT_EQ(again, module);
  EXPECT_EQ(Platform::CodeModule::Find("answer"), module);
  auto* bump = module->Function<int()>("Bump");
  EXPECT_EQ(bump(), 1);
  EXPECT_EQ(again->Function<int()>("Bump")(), 2);
  EXPECT_EQ(Platform::CodeModule::Find("other"), nullptr);
}

TEST_F(CodeModule, AResetForgetsTheKeysAndTheNextLoadStartsFresh) {
  const auto bytes = ModuleBytes();
  auto first = Platform::CodeModule::Load("fresh", bytes);
  first->Function<int()>("Bump")();
  Platform::Application::Reset();
  EXPECT_EQ(Platform::CodeModule::Find("fresh"), nullptr);
  auto second = Platform::CodeModule::Load("fresh", bytes);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->Function<int()>("Bump")(), 1);
}

TEST_F(CodeModule, RefusesBytesThatAreNotASharedObject) {
  EXPECT_THROW(Platform::CodeModule::Load("junk", std::vector<std::uint8_t>(100, 7)), Platform::ModuleError);
  EXPECT_THROW(Platform::CodeModule::Load("none", {}), Platform::ModuleError);
  EXPECT_EQ(Platform::CodeModule::Find("junk"), nullptr);
}

// A damaged file is refused with a reason before the loader maps it: cut at any length, or
// with any byte of its headers changed, it either still loads or throws, never faults.
TEST_F(CodeModule, DamagedBytesAreRefusedNotMapped) {
  const auto bytes = ModuleBytes();
  ASSERT_GT(bytes.size(), 1024u);
  int key = 0;
  auto tryLoad = [&key](std::span<const std::uint8_t> damaged) {
    try {
      Platform::CodeModule::Load("damaged" + std::to_string(++key), damaged);
      return true;
    } catch (const Platform::ModuleError&) {
      return false;
    }
  };
  for (std::size_t length : {std::size_t{3}, std::size_t{63}, std::size_t{64}, std::size_t{300}, std::size_t{3000},
                             bytes.size() / 2, bytes.size() - 1})
    EXPECT_FALSE(tryLoad(std::span(bytes).first(length))) << "cut at " << length;
  EXPECT_FALSE(Platform::CheckSharedObject(std::span(bytes).first(3000)).empty());

  auto wrongMagic = bytes;
  wrongMagic[1] = 'X';
  EXPECT_EQ(Platform::CheckSharedObject(wrongMagic), "no ELF magic");
  auto otherMachine = bytes;
  otherMachine[18] ^= 0x40;  // e_machine
  EXPECT_EQ(Platform::CheckSharedObject(otherMachine), "built for another machine");

  // Every byte of the ELF and program headers, flipped one at a time: what the check refuses
  // is never handed to the loader. (What it lets through may still be code that faults when it
  // runs; the digests of the manifest and of the boot module keep such bytes from the loader.)
  const std::size_t headers = 64 + 56 * static_cast<std::size_t>(bytes[56] | (bytes[57] << 8));
  int refused = 0;
  for (std::size_t at = 0; at < headers; ++at) {
    auto flipped = bytes;
    flipped[at] ^= 0xA5;
    if (Platform::CheckSharedObject(flipped).empty()) continue;
    ++refused;
    EXPECT_FALSE(tryLoad(flipped)) << "byte " << at;
  }
  EXPECT_GT(refused, 0);
  EXPECT_TRUE(Platform::CheckSharedObject(bytes).empty());
}

TEST_F(CodeModule, MetadataStandInChecksEachFile) {
  using R = Platform::MetadataResult;
  auto bytes = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
  const auto mode = Platform::MetadataMode::SuperSet;
  EXPECT_EQ(Platform::LoadMetadataForAOTAssembly("a", bytes("REZ2-METADATA 1\nList\n"), mode), R::OK);
  EXPECT_EQ(Platform::LoadMetadataForAOTAssembly("a", bytes("REZ2-METADATA 1\n"), mode), R::ALREADY_LOADED);
  EXPECT_EQ(Platform::LoadMetadataForAOTAssembly("b", bytes("MZ garbage"), mode), R::BAD_IMAGE);
  EXPECT_EQ(Platform::LoadMetadataForAOTAssembly("c", {}, mode), R::EMPTY_IMAGE);
  EXPECT_STREQ(Platform::MetadataResultName(R::BAD_IMAGE), "BAD_IMAGE");
  EXPECT_STREQ(Platform::MetadataModeName(mode), "SuperSet");
}

}  // namespace
