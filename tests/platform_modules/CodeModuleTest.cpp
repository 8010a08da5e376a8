#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/engine/Application.h"
#include "platform/modules/CodeModule.h"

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
