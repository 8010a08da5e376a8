// A headless game scene with the table holder bound to the built-in tables, in-memory
// preferences and a fixed clock; the save store is made on request.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>

#include "core/save/SaveManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Clock.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/system/Random.h"
#include "support/GameHarness.h"
#include "tables/ConfigManager.h"

inline std::filesystem::path SourceDir() {
  const char* dir = std::getenv("BINGO_SOURCE_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path(BINGO_SOURCE_DIR);
}

class TableTest : public ::testing::Test {
 protected:
  // `assets`: where templates and sprites are read from, for the fixtures built on this one.
  void SetUp() override { SetUp({}); }
  void SetUp(const std::filesystem::path& assets) {
    TestSupport::StartEngine(assets);
    Platform::PlayerPrefs::OpenInMemory();
    Platform::Clock::Set(Platform::DateTime(2026, 3, 10, 12, 0, 0));
    Platform::Random::InitState(7);
    tables = BINGO::TableSet::FromBuiltin(SourceDir() / "content" / "builtin");
    auto* object = Platform::GameObject::Create("ConfigManager", Platform::GameObject::StagingArea());
    holder = object->AddComponent<BINGO::ConfigManager>();
    holder->Bind(tables);
    object->SetParent(nullptr);
    Platform::Application::Step(1);
  }
  void TearDown() override {
    TestSupport::StopEngine();
    Platform::PlayerPrefs::Close();
    Platform::Clock::UseSystem();
  }

  // Creates the save store and runs its first frame.
  BINGO::SaveManager* MakeStore() {
    auto* store = Platform::GameObject::Create("SaveManager")->AddComponent<BINGO::SaveManager>();
    Platform::Application::Step(1);
    return store;
  }

  std::shared_ptr<BINGO::TableSet> tables;
  BINGO::ConfigManager* holder = nullptr;
};
