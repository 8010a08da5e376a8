/*
 * Checks where AppInfo gets the program's identity and folders from: a settings file, explicit
 * setters, the environment or SDL. AppInfo, Settings and Log keep global state, so the fixture
 * resets them around each test and restores the two environment variables that decide the data
 * folder. A log sink collects messages for the OpenURL and Vibrate tests, where the log is the
 * visible result.
 */
#include "platform/system/AppInfo.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/system/Log.h"
#include "platform/system/Settings.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

// Puts an environment variable back as it was.
class EnvRestore {
 public:
  explicit EnvRestore(const char* name) : name_(name) {
    // The value is copied because a later setenv may invalidate the pointer that getenv returned.
    if (const char* v = std::getenv(name)) old_ = v;
  }
  ~EnvRestore() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the fixture passes string
  // literals.
  const char* name_;
  // Empty means the variable was not set, which differs from set to an empty string. The
  // destructor then removes it instead of setting it.
  std::optional<std::string> old_;
};

class AppInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppInfo::Reset();
    Log::SetConsoleEnabled(false);
    Log::AddSink([this](Log::Level level, const std::string& text) {
      logged.emplace_back(level, text);
    });
  }
  void TearDown() override {
    AppInfo::Reset();
    Settings::Clear();
    // The sink captures this fixture, so it must be gone before the fixture is destroyed.
    Log::ClearSinks();
    Log::SetConsoleEnabled(true);
  }

  // The identifier is pasted into the JSON without escaping, so a quote in it would break the
  // file.
  std::filesystem::path SettingsFile(const std::string& identifier) {
    return folder.Write("settings.json", R"({"applicationIdentifier": ")" + identifier +
                                             R"(", "productName": "Lucky", "versionText": "2.3.4"})");
  }

  TestSupport::TempFolder folder;
  // Members are destroyed in reverse order, so both variables are restored before the temporary
  // folder they may point into goes away.
  EnvRestore home{"HOME"};
  EnvRestore xdg{"XDG_DATA_HOME"};
  std::vector<std::pair<Log::Level, std::string>> logged;
};

TEST_F(AppInfoTest, ConfigureReadsTheSettingsAndOverrides) {
  AppInfo::Configure(SettingsFile("com.test.app"), folder / "data", folder / "content");
  EXPECT_EQ(AppInfo::identifier(), "com.test.app");
  EXPECT_EQ(AppInfo::productName(), "Lucky");
  EXPECT_EQ(AppInfo::version(), "2.3.4");
  EXPECT_EQ(AppInfo::streamingAssetsPath(), folder / "content");
  // This has to run before the first persistentDataPath call, since that call creates the folder.
  EXPECT_FALSE(std::filesystem::exists(folder / "data"));
  EXPECT_EQ(AppInfo::persistentDataPath(), folder / "data");  // made when first asked for
  EXPECT_TRUE(std::filesystem::is_directory(folder / "data"));
}

TEST_F(AppInfoTest, IdentifiersThatLeaveTheDataFolderAreRefused) {
  AppInfo::SetIdentifier("com.kept");
  for (const char* bad : {"../evil", "a/b", "", ".", "..", ".hidden", "a b", "a\\b"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(AppInfo::Configure(SettingsFile(bad)), std::invalid_argument);
    // A refused Configure must leave the earlier identifier in place, not a half-applied one.
    EXPECT_EQ(AppInfo::identifier(), "com.kept");
  }
  EXPECT_THROW(AppInfo::SetIdentifier("../x"), std::invalid_argument);
}

TEST_F(AppInfoTest, MissingSettingsAreReported) {
  EXPECT_THROW(AppInfo::Configure(folder / "absent.json"), SettingsError);
  // A file that can be read but lacks required settings must give the same error type as an absent
  // file.
  const auto noVersion = folder.Write("v.json", R"({"applicationIdentifier": "com.a"})");
  EXPECT_THROW(AppInfo::Configure(noVersion), SettingsError);
}

TEST_F(AppInfoTest, DataFolderFollowsTheXdgRules) {
  AppInfo::SetIdentifier("com.test.app");
  setenv("HOME", (folder / "home").c_str(), 1);

  setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
  EXPECT_EQ(AppInfo::persistentDataPath(), folder / "xdg" / "com.test.app");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "xdg" / "com.test.app"));

  // XDG paths must be absolute, so a relative one is ignored and the default under HOME applies.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(AppInfo::persistentDataPath(), folder / "home" / ".local" / "share" / "com.test.app");
  // With the folder from the previous step gone, the next call has to work out and create the path
  // again.
  std::filesystem::remove_all(folder / "home");
  setenv("XDG_DATA_HOME", "", 1);  // set but empty: not the root folder
  EXPECT_EQ(AppInfo::persistentDataPath(), folder / "home" / ".local" / "share" / "com.test.app");
  // Joining an empty XDG_DATA_HOME with "/com.test.app" would have put the folder here.
  EXPECT_FALSE(std::filesystem::exists("/com.test.app"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(AppInfo::persistentDataPath(), folder / "home" / ".local" / "share" / "com.test.app");

  AppInfo::SetPersistentDataPath(folder / "override");
  EXPECT_EQ(AppInfo::persistentDataPath(), folder / "override");
  // An empty path removes the override, and the environment decides again.
  AppInfo::SetPersistentDataPath({});
  EXPECT_EQ(AppInfo::persistentDataPath(), folder / "home" / ".local" / "share" / "com.test.app");
}

TEST_F(AppInfoTest, AnExistingDataFolderIsKeptAndANewOneComesFromSdl) {
  AppInfo::SetIdentifier("com.test.app");
  setenv("HOME", (folder / "home").c_str(), 1);
  setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
  folder.Write("xdg/com.test.app/prefs.db", "kept");
  EXPECT_EQ(AppInfo::persistentDataPath(), folder / "xdg" / "com.test.app");
  EXPECT_EQ(folder.Read("xdg/com.test.app/prefs.db"), "kept");

  // No folder yet: SDL's preference folder for the identifier, made by it.
  AppInfo::SetIdentifier("com.test.fresh");
  char* pref = SDL_GetPrefPath("", "com.test.fresh");
  ASSERT_NE(pref, nullptr);
  // SDL owns the buffer and wants it back through SDL_free, so the text is copied first. It ends
  // in a separator, which is why a "/" is added to the other side below.
  const std::string expected = pref;
  SDL_free(pref);
  EXPECT_EQ(AppInfo::persistentDataPath().string() + "/", expected);
}

TEST_F(AppInfoTest, DataFolderErrors) {
  // This relies on the Reset in SetUp: with neither an identifier nor an override there is nothing
  // to build a path from.
  EXPECT_THROW(AppInfo::persistentDataPath(), std::logic_error);  // nothing configured
  // A folder cannot be made below a regular file, and this fails even for root, unlike a
  // permission check.
  AppInfo::SetPersistentDataPath(folder.Write("file", "x") / "sub");
  EXPECT_THROW(AppInfo::persistentDataPath(), std::runtime_error);
}

TEST_F(AppInfoTest, ContentFolderDefaultsToDataBesideTheProgram) {
  // The link names the running program itself, so the expected folder does not depend on the
  // working directory.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(AppInfo::streamingAssetsPath(), exe.parent_path() / "data");
  AppInfo::SetStreamingAssetsPath(folder.Path());
  EXPECT_EQ(AppInfo::streamingAssetsPath(), folder.Path());
}

#ifdef __linux__
TEST_F(AppInfoTest, PlatformName) { EXPECT_EQ(AppInfo::platformName(), "Linux"); }
#endif

TEST_F(AppInfoTest, OpenUrlWithoutDisplayOnlyLogs) {
  const char* url = "https://play.google.com/store/apps/details?id=com.test.app";
  EXPECT_FALSE(AppInfo::OpenURL(url));
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].first, Log::Level::Info);
  EXPECT_EQ(logged[0].second, std::string("OpenURL: ") + url);
}

TEST_F(AppInfoTest, OpenUrlRefusesAnythingButWebAddresses) {
  // Among the cases are an address with no host, one that a command line would take for an option,
  // and one whose line break could start a fake log entry.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://",
                          "http:/one-slash", "https://a b", "https://x\n[error] forged",
                          "ftp://host/file", ""}) {
    SCOPED_TRACE(bad);
    // Entries pile up across the loop, so each case starts from an empty list to check for exactly
    // one.
    logged.clear();
    EXPECT_FALSE(AppInfo::OpenURL(bad));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].first, Log::Level::Warn);
    // The refused address may be logged, but its line break must not be, or one message would read
    // as two.
    EXPECT_EQ(logged[0].second.find('\n'), std::string::npos);
  }
}

TEST_F(AppInfoTest, VibrateLogsOnDesktop) {
  AppInfo::Vibrate();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].second, "Vibrate");
}

}  // namespace
}  // namespace Platform
