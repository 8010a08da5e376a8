// A fresh launcher per test: temporary data and content folders, the shared settings, a
// headless engine and empty launcher state; captures log lines.
#pragma once

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2ConfigTool.h"
#include "launcher/Rez2EventCenter.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "launcher/Rez2LoadAB2File.h"
#include "platform/engine/Application.h"
#include "platform/engine/Routine.h"
#include "platform/system/AppInfo.h"
#include "platform/system/Log.h"
#include "platform/system/Settings.h"

namespace fs = std::filesystem;

class LauncherTest : public ::testing::Test {
 public:
  void SetUp() override {
    root = fs::temp_directory_path() / ("rez2_test_" + std::to_string(std::random_device{}()));
    data = root / "data";
    cache = data / "content-cache";
    content = root / "content";
    fs::create_directories(data);
    fs::create_directories(content);
    Platform::Settings::Load(std::string(BINGO_SOURCE_DIR) + "/content/settings.json");
    Platform::AppInfo::SetIdentifier("com.bingo.luckycash");
    Platform::AppInfo::SetVersion("1.0.0");
    Platform::AppInfo::SetPersistentDataPath(data);
    Platform::AppInfo::SetStreamingAssetsPath(content);
    Platform::Application::SetHeadless(true);
    Platform::Application::Reset();
    Rez2::Rez2LoadAB2Config::Mode = Rez2::Rez2WebMode::Local;
    Rez2::Rez2LoadAB2Config::FileMode = Rez2::Rez2FileMode::HX;
    Platform::Log::SetConsoleEnabled(false);
    Platform::Log::ClearSinks();
    Platform::Log::AddSink([this](Platform::Log::Level, const std::string& line) { logs.push_back(line); });
  }

  void TearDown() override {
    Platform::Log::ClearSinks();
    Platform::Application::Reset();
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  static std::string Hx(const std::string& name) { return Rez2::Rez2AESTool::GetHXFileName(name); }

  static void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // An enciphered configuration file in the cache, or built into the application.
  void WriteConfig(const std::string& logical, const std::string& plain, bool builtIn = false) {
    const std::string folder = Rez2::Rez2LoadAB2Config::GetFileName("Config");
    const std::string file = Rez2::Rez2LoadAB2Config::GetFileName(logical);
    const fs::path path = builtIn ? content / "Resources" / folder / (file + ".bytes") : cache / folder / (file + ".bytes");
    WriteFile(path, Rez2::AesDecryptConfig::MakeText(plain));
  }

  // Runs the task on the headless frame loop until it ends.
  template <class T>
  T Run(Platform::Task<T> task, double maxSeconds = 600) {
    auto run = Platform::Tasks::Start(std::move(task));
    // Simulated frames run far ahead of a real transfer: give the loopback server real time
    // too, so a loaded machine does not run out of simulated seconds first.
    const bool done = Platform::Application::RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::microseconds(100));
          return run.IsDone();
        },
        maxSeconds);
    EXPECT_TRUE(done);
    if (!done) {
      run.Stop();
      return T{};
    }
    return run.Result();
  }

  bool Logged(const std::string& part) const {
    for (const auto& line : logs)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  fs::path root, data, cache, content;
  std::vector<std::string> logs;
};
