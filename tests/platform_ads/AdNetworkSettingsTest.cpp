/*
 * Checks how ad network settings are read from the "adNetwork" section of the build settings. Each
 * test writes JSON to a temporary folder, loads it into the global settings and converts it, so
 * the load must come before the conversion it is meant to affect.
 */
#include "platform/ads/AdNetworkSettings.h"

#include <gtest/gtest.h>

#include "platform/system/Settings.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

class BuildSettingsTest : public ::testing::Test {
 protected:
  // The loaded settings are static and would otherwise leak into the next test.
  void TearDown() override { Settings::Clear(); }
  void Load(const std::string& json) { Settings::Load(folder.Write("settings.json", json)); }
  TestSupport::TempFolder folder;
};

TEST_F(BuildSettingsTest, MembersOverrideTheDefaults) {
  Load(R"({"applicationIdentifier": "a.b", "adNetwork": {"fillRate": 0.5, "loadLatencySeconds": 0.25,
           "networkName": "Net", "seed": 9}})");
  const AdNetworkSettings s = AdNetworkSettings::FromBuildSettings();
  EXPECT_EQ(s.fillRate, 0.5);
  EXPECT_EQ(s.loadLatencySeconds, 0.25);
  EXPECT_EQ(s.networkName, "Net");
  EXPECT_EQ(s.seed, 9);
  EXPECT_EQ(s.rewardedVideoSeconds, AdNetworkSettings().rewardedVideoSeconds);
}

TEST_F(BuildSettingsTest, NoSectionGivesTheDefaultsAndBadMembersAreErrors) {
  EXPECT_EQ(AdNetworkSettings::FromBuildSettings().fillRate, AdNetworkSettings().fillRate);
  Load(R"({"applicationIdentifier": "a.b"})");
  EXPECT_EQ(AdNetworkSettings::FromBuildSettings().fillRate, AdNetworkSettings().fillRate);
  Load(R"({"adNetwork": {"fillRate": "high"}})");
  // A value of the wrong type is a settings error, while a number outside its range, such as a
  // fill rate of 3, fails as an invalid argument.
  EXPECT_THROW(AdNetworkSettings::FromBuildSettings(), SettingsError);
  Load(R"({"adNetwork": {"fillRate": 3}})");
  EXPECT_THROW(AdNetworkSettings::FromBuildSettings(), std::invalid_argument);
}

}  // namespace
}  // namespace Platform
