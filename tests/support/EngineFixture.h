// Boots the engine headless with a fresh scene for each test, and tears it down after.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Application.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Application::Reset();
    Platform::Application::SetHeadless(true);
  }
  void TearDown() override { Platform::Application::Reset(); }
};
