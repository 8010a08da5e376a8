/*
 * Checks how configuration tables are parsed, looked up and replaced. Text goes from an enciphered
 * file through the CSV or JSON reader into a table that Rez2ConfigTool holds, so a changed file
 * shows up only after an Update call. The getters turn a failed load into an empty value, while
 * the Update calls throw, and several tests set the two side by side.
 */
#include "launcher/Rez2ConfigTool.h"

#include "launcher/LauncherFixture.h"
#include "launcher/Rez2LoadConfig2Downloader.h"

using Rez2::Rez2ConfigTool;
using Rez2::Rez2LoadConfig2Downloader;

using ConfigTables = LauncherTest;

TEST_F(ConfigTables, CsvWithQuotesCrLfAndRepeatedKeys) {
  Rez2::LaunchConfig table;
  table.Load(
      "参数,数值,说明\r\n"
      "推广墙,开启 ,\"say \"\"hi\"\", twice\"\r\n"
      "强制升级版本,\"line one\r\nline two\",x,extra,columns\r\n"
      "推广墙,关闭,second\r\n"
      "\r\n"
      "跳转B包\r\n");
  // The blank line is dropped, but the last row, with a single column, is kept and reads as empty
  // in the others. Columns beyond the header are ignored.
  ASSERT_EQ(table.NumRows(), 4);
  EXPECT_EQ(table.GetAt(0)->说明, "say \"hi\", twice");
  EXPECT_EQ(table.GetAt(1)->数值, "line one\r\nline two");
  EXPECT_EQ(table.GetAt(3)->数值, "");
  EXPECT_FALSE(table.GetAt(4).has_value());
  EXPECT_FALSE(table.GetAt(-1).has_value());
  EXPECT_EQ(table.Find_参数("推广墙")->说明, "say \"hi\", twice");  // the first of two
  EXPECT_EQ(table.FindAll_参数("推广墙").size(), 2u);
  EXPECT_TRUE(table.FindAll_参数("nothing").empty());
  // The table's own search is exact; trimming the requested key is left to Rez2ConfigTool.
  EXPECT_FALSE(table.Find_参数(" 推广墙").has_value());

  Rez2::FamilyConfig family;
  family.Load("名字,地址,Icon,类型,数值,描述\nLucky,https://x/y,lucky.png,3,250,Try it\n");
  EXPECT_EQ(family.Find_Icon("lucky.png")->数值, "250");

  Rez2::WebConfig headerOnly;
  headerOnly.Load("参数,数值,说明\r\n");
  // A table with just a header counts as loaded, which sets it apart from one that failed to
  // parse.
  EXPECT_TRUE(headerOnly.IsLoaded());
  EXPECT_EQ(headerOnly.NumRows(), 0);

  Rez2::WebConfig broken;
  EXPECT_THROW(broken.Load("参数,数值\n\"open,never closed\n"), Rez2::Rez2CsvError);
  // A parse error leaves no partial rows behind: the table stays unloaded and empty.
  EXPECT_FALSE(broken.IsLoaded());
  EXPECT_EQ(broken.NumRows(), 0);
}

TEST_F(ConfigTables, ValuesAreTrimmedKeysMatchExactly) {
  WriteConfig("LaunchConfig",
              "参数,数值,说明\n推广墙, 开启 ,\n强制升级版本,on,\n跳转B包,1,\n\" 推广强离线时间\",30,\n推广强离线时间, 45 ,\n");
  EXPECT_EQ(Rez2ConfigTool::GetLaunchConfig2Key("  推广墙 "), "开启");
  // An earlier row has this key with a leading space and the value 30. Getting 45 shows that keys
  // in the file are not trimmed, although the requested key and the value are.
  EXPECT_EQ(Rez2ConfigTool::GetLaunchConfig2Key("推广强离线时间"), "45");
  EXPECT_EQ(Rez2ConfigTool::GetLaunchConfig2Key("missing"), "");
  // A switch counts as on when its trimmed value is 开启; on and 1 leave the other two off.
  EXPECT_TRUE(Rez2LoadConfig2Downloader::Config2IsShowFamily());
  EXPECT_FALSE(Rez2LoadConfig2Downloader::Config2IsGotoUpdate());
  EXPECT_FALSE(Rez2LoadConfig2Downloader::Config2IsGotoB());
}

TEST_F(ConfigTables, FailuresYieldEmptyValues) {
  // No file at all, a file that is not cipher text, a file whose CSV is broken.
  EXPECT_EQ(Rez2ConfigTool::GetWebConfig2Key("云服务项目名"), "");
  EXPECT_THROW(Rez2ConfigTool::UpdateWebConfig(), std::exception);
  WriteFile(cache / Hx("Config") / (Hx("SDKTokenConfig") + ".bytes"), "garbage");
  EXPECT_EQ(Rez2ConfigTool::GetSDKTokenConfig2Key("maxID"), "");
  WriteConfig("WebConfig", "参数,数值\n\"unclosed,x\n");
  EXPECT_THROW(Rez2ConfigTool::UpdateWebConfig(), Rez2::Rez2CsvError);
  // The failed update must not leave half a table: the getter still answers with an empty value.
  EXPECT_EQ(Rez2ConfigTool::GetWebConfig2Key("云服务项目名"), "");
  // An update after a fixed file replaces the empty table.
  WriteConfig("WebConfig", "参数,数值\n云服务项目名,bucket-7\n");
  Rez2ConfigTool::UpdateWebConfig();
  EXPECT_EQ(Rez2ConfigTool::GetWebConfig2Key("云服务项目名"), "bucket-7");
}

TEST_F(ConfigTables, DownloadedCopyShadowsTheBuiltInOne) {
  // In PT mode files keep their readable names, as the two path checks below confirm.
  Rez2::Rez2LoadAB2Config::SetFileMode(Rez2::Rez2FileMode::PT);
  // The last argument places the table among the built-in resources instead of in the cache.
  WriteConfig("WebConfig", "参数,数值\n本地服务地址,http://built-in\n", true);
  EXPECT_TRUE(fs::exists(content / "Resources" / "Config" / "WebConfig.bytes"));
  EXPECT_EQ(Rez2ConfigTool::GetWebConfig2Key("本地服务地址"), "http://built-in");
  WriteConfig("WebConfig", "参数,数值\n本地服务地址,http://downloaded\n");
  EXPECT_TRUE(fs::exists(cache / "Config" / "WebConfig.bytes"));
  EXPECT_EQ(Rez2ConfigTool::GetWebConfig2Key("本地服务地址"), "http://built-in");  // held until updated
  Rez2ConfigTool::UpdateWebConfig();
  EXPECT_EQ(Rez2ConfigTool::GetWebConfig2Key("本地服务地址"), "http://downloaded");
  EXPECT_THROW(Rez2LoadConfig2Downloader::GetConfigText("NoSuchTable"), Rez2::Rez2Error);
  // A table name with parent steps is refused with the same error as an unknown table.
  EXPECT_THROW(Rez2LoadConfig2Downloader::GetConfigText("../../etc/passwd"), Rez2::Rez2Error);
}

struct AdTokens {
  std::optional<std::string> maxID, maxRV, nothing;
  // Pairs each key with the field it fills. UpdatetFields goes through this list, so a new token
  // needs a line here as well as a member.
  template <class V>
  void Fields(V&& visit) {
    visit("maxID", maxID);
    visit("maxRV", maxRV);
    visit("nothing", nothing);
  }
};

TEST_F(ConfigTables, TokenDictionaryAndNamedJson) {
  WriteConfig("Tokens", R"({"maxID":{"tip":"sdk","key":"K1"},"maxRV":{"tip":"rv","key":"K2"}})");
  Rez2::Rez2SDKTokenDicer dicer;
  EXPECT_TRUE(dicer.Dic().empty());  // "SDKTokenConfig" does not exist here
  AdTokens tokens;
  // Each field receives the key part of its entry, so maxID becomes K1 and the tip is passed over.
  // A name absent from the table is logged and its field stays unset.
  dicer.UpdatetFields(tokens, "Tokens");
  EXPECT_EQ(tokens.maxID, "K1");
  EXPECT_EQ(tokens.maxRV, "K2");
  EXPECT_FALSE(tokens.nothing.has_value());
  EXPECT_TRUE(Logged("读取配置的Key是空的: nothing"));
  EXPECT_TRUE(Rez2::Rez2SDKTokenDicer::DeserializeStringToDictionary("").empty());

  WriteConfig("Named", R"({"a":"1","b":"two"})");
  auto& named = Rez2ConfigTool::GetConfig("Named");
  // Repeated calls return the same object, so the reference held here stays in step with later
  // lookups.
  EXPECT_EQ(&named, &Rez2ConfigTool::GetConfig("Named"));
  EXPECT_EQ(named.GetValue("b"), "two");
  EXPECT_THROW(named.GetValue("c"), Rez2::Rez2Error);
  EXPECT_THROW(Rez2ConfigTool::GetConfig("Absent").GetValue("a"), Rez2::Rez2Error);
}
