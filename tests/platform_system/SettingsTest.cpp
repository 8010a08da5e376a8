/*
 * Loads small JSON files into the static Settings store and checks lookup by slash-separated path,
 * type checking, fallbacks and failed loads. Each test writes its text into a temporary folder,
 * loads it, then queries the store; expected failures go through ErrorOf, which hands back the
 * message for inspection. A fallback covers a missing path but not a wrong type or an empty store.
 */
#include "platform/system/Settings.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TempFolder.h"

namespace Platform {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // The store is static, so without this a document would leak into the next test, and
  // NothingLoadedIsAnError relies on starting empty.
  void TearDown() override { Settings::Clear(); }

  void LoadText(const std::string& text) { Settings::Load(folder.Write("settings.json", text)); }

  // The message of the SettingsError that `f` throws.
  template <class F>
  static std::string ErrorOf(F f) {
    try {
      f();
    } catch (const SettingsError& e) {
      return e.what();
    }
    // Records a failure without ending the test, so calls that ignore the returned text still
    // check that something was thrown.
    ADD_FAILURE() << "no SettingsError";
    return {};
  }

  TestSupport::TempFolder folder;
};

TEST_F(SettingsTest, TheSharedFileHasWhatTheProgramNeeds) {
  Settings::Load(std::string(BINGO_SOURCE_DIR) + "/content/settings.json");
  EXPECT_FALSE(Settings::GetString("applicationIdentifier").empty());
  EXPECT_FALSE(Settings::GetString("versionText").empty());
  EXPECT_FALSE(Settings::GetString("productName").empty());
}

TEST_F(SettingsTest, PathsReachNestedMembersAndArrayElements) {
  LoadText(R"({"id": "com.x", "n": 7, "on": true,
               "key": {"version": "R2", "seps": ["#", "$"], "deep": {"a/b": 1}}})");
  EXPECT_EQ(Settings::GetString("id"), "com.x");
  EXPECT_EQ(Settings::GetInt("n"), 7);
  EXPECT_TRUE(Settings::GetBool("on"));
  EXPECT_EQ(Settings::GetString("key/version"), "R2");
  EXPECT_EQ(Settings::GetString("/key/version"), "R2");
  EXPECT_EQ(Settings::GetString("key/seps/1"), "$");
  EXPECT_EQ(Settings::Get("key/seps").size(), 2u);
  // The empty path means the root, which has four members: id, n, on and key.
  EXPECT_EQ(Settings::Get("").size(), 4u);

  // These cover an index one past the end, a non-numeric and a negative index, a step below a
  // string, and a member whose own name holds a slash, which the path splits in two.
  for (const char* missing : {"nope", "key/nope", "key/seps/2", "key/seps/x", "key/seps/-1",
                              "id/deeper", "key/deep/a/b"}) {
    SCOPED_TRACE(missing);
    EXPECT_FALSE(Settings::Has(missing));
    EXPECT_NE(ErrorOf([&] { Settings::Get(missing); }).find(missing), std::string::npos);
  }
  EXPECT_EQ(Settings::GetString("nope", "fallback"), "fallback");
  EXPECT_EQ(Settings::GetInt("key/nope", -3), -3);
  EXPECT_FALSE(Settings::GetBool("nope", false));
}

TEST_F(SettingsTest, WrongTypesAreErrorsEvenWithAFallback) {
  LoadText(R"({"s": "text", "n": 7, "big": 4294967296, "f": 1.5, "b": false})");
  EXPECT_NE(ErrorOf([] { Settings::GetInt("s"); }).find("'s'"), std::string::npos);
  ErrorOf([] { Settings::GetString("n"); });
  // 4294967296 is 2^32, which a plain cast to a 32-bit int would turn into 0.
  ErrorOf([] { Settings::GetInt("big"); });
  ErrorOf([] { Settings::GetInt("f"); });
  ErrorOf([] { Settings::GetBool("n"); });
  ErrorOf([] { Settings::GetString("b", "x"); });
  ErrorOf([] { Settings::GetInt("s", 0); });
}

TEST_F(SettingsTest, BadFilesAreClearErrorsAndKeepWhatWasLoaded) {
  LoadText(R"({"id": "kept"})");
  const auto missing = folder / "absent.json";
  EXPECT_NE(ErrorOf([&] { Settings::Load(missing); }).find(missing.string()), std::string::npos);

  const auto broken = folder.Write("broken.json", R"({"id": "x",)");
  const std::string message = ErrorOf([&] { Settings::Load(broken); });
  EXPECT_NE(message.find(broken.string()), std::string::npos);
  EXPECT_NE(message.find("not valid JSON"), std::string::npos);

  // Well-formed by the grammar, but too large for a double; it is reported like a syntax error.
  const auto huge = folder.Write("huge.json", R"({"id": 1e999})");
  EXPECT_NE(ErrorOf([&] { Settings::Load(huge); }).find("not valid JSON"), std::string::npos);

  // Valid JSON, but the root has to be an object.
  ErrorOf([&] { Settings::Load(folder.Write("array.json", "[1, 2]")); });
  ErrorOf([&] { Settings::Load(folder.Write("empty.json", "")); });
  ErrorOf([&] { Settings::Load(folder.Path()); });  // a folder

  // Both the values and the path still belong to the first load, so a failed Load must not touch
  // the store before it has succeeded.
  EXPECT_EQ(Settings::GetString("id"), "kept");
  EXPECT_EQ(Settings::Path(), folder / "settings.json");
}

TEST_F(SettingsTest, NothingLoadedIsAnError) {
  EXPECT_FALSE(Settings::IsLoaded());
  EXPECT_FALSE(Settings::Has("id"));
  ErrorOf([] { Settings::Get("id"); });
  ErrorOf([] { Settings::GetString("id", "fallback"); });
  ErrorOf([] { Settings::Root(); });
}

}  // namespace
}  // namespace Platform
