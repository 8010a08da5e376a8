#include <cstdio>

#include "launcher/LauncherFixture.h"
#include "platform/crypto/Crypto.h"
#include "launcher/Rez2WebServer.h"
#include "platform/archive/Zip.h"

namespace {

struct Result {
  int code;
  std::string out;
};

Result Pack(const std::string& args, const std::string& env = "") {
  const std::string command = env + " " + REZ2PACK_PATH + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[512];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  const int status = pclose(pipe);
  return {WEXITSTATUS(status), out};
}

struct PackTool : LauncherTest {
  std::string settings = std::string(BINGO_SOURCE_DIR) + "/content/settings.json";
};

TEST_F(PackTool, ConfigAndBundleReadBackByTheLibrary) {
  const fs::path csv = root / "WebConfig.csv";
  WriteFile(csv, "参数,数值\r\n本地服务地址,http://packed\r\n");
  const fs::path out = cache / Hx("Config") / (Hx("WebConfig") + ".bytes");
  ASSERT_EQ(Pack("config --settings " + settings + " " + csv.string() + " " + out.string()).code, 0);
  EXPECT_EQ(Rez2::Rez2ConfigTool::GetWebConfig2Key("本地服务地址"), "http://packed");
  const auto shown = Pack("decipher --settings " + settings + " " + out.string());
  EXPECT_EQ(shown.out, "参数,数值\r\n本地服务地址,http://packed\r\n");

  WriteFile(root / "Init.json", "{}");
  WriteFile(root / "icon.png", "PNG");
  const fs::path bundle = cache / "packed";
  ASSERT_EQ(Pack("bundle --settings " + settings + " --out " + bundle.string() + " " + (root / "Init.json").string() +
                 " art/icon.png=" + (root / "icon.png").string()).code, 0);
  const std::string packed = ReadFile(bundle);
  Rez2::Rez2LoadAB2File::fdic.Set("packed", Platform::Crypto::ToHex(Platform::Crypto::Sha256(Platform::Crypto::View(packed))));
  auto loaded = Rez2::Rez2LoadAB2File::LoadLocalAB2File("packed");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetAllAssetNames(), (std::vector<std::string>{"Init.json", "art/icon.png"}));
  EXPECT_NE(Pack("decipher --bundle --settings " + settings + " " + bundle.string()).out.find("art/icon.png\t3"),
            std::string::npos);

  const auto manifest = Pack("manifest " + cache.string());
  ASSERT_EQ(manifest.code, 0);
  auto dic = Rez2::Rez2Dic::Parse(manifest.out);
  ASSERT_TRUE(dic.has_value());
  EXPECT_EQ(dic->size(), 1u);  // only the top-level stored file
  EXPECT_TRUE(dic->Contains("packed"));

  EXPECT_EQ(Pack("name --settings " + settings + " manifest").out, "ba2a1d3e4ffbb6bd4b560326e4728fd4\n");
  EXPECT_EQ(Pack("name --settings " + settings + " --mode PT manifest").out, "manifest\n");
}

TEST_F(PackTool, PresignMatchesTheLibrary) {
  const std::string env = "REZ2_CREDENTIALS_FILE= REZ2_AWS_ACCESS_KEY_ID=AKIAIOSFODNN7EXAMPLE "
                          "REZ2_AWS_SECRET_ACCESS_KEY=wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY";
  const auto r = Pack("presign --bucket examplebucket --region us-east-1 --domain amazonaws.com --time 20130524T000000Z test.txt", env);
  ASSERT_EQ(r.code, 0) << r.out;
  auto& server = Rez2::Rez2WebServer::Instance();
  server.SetCredentials({"AKIAIOSFODNN7EXAMPLE", "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY", "amazonaws.com"});
  server.SetBucketAndRegion("examplebucket", "us-east-1");
  server.SetFixedTime(1369353600);
  EXPECT_EQ(r.out, server.GetRootUrl("test.txt") + "\n");
  server.SetFixedTime(std::nullopt);
}

TEST_F(PackTool, BadInputIsOneLineAndExitCodeTwo) {
  const std::string cases[] = {
      "",
      "nonsense",
      "config --settings " + settings + " /no/such/file.csv out",
      "config --settings /no/such/settings.json a b",
      "name --settings " + settings + " --mode XX a",
      "bundle --settings " + settings + " --out x",
      "presign --bucket b --region r --time 2013 x",
      "decipher --settings " + settings + " " + settings,
      "manifest /no/such/folder",
      "name --frobnicate",
  };
  for (const auto& args : cases) {
    const auto r = Pack(args, "REZ2_AWS_ACCESS_KEY_ID=a REZ2_AWS_SECRET_ACCESS_KEY=b REZ2_STORAGE_DOMAIN=d");
    EXPECT_EQ(r.code, 2) << args << ": " << r.out;
    EXPECT_LE(std::count(r.out.begin(), r.out.end(), '\n'), args.empty() ? 2 : 1) << args << ": " << r.out;
  }
  for (const char* command : {"config", "bundle", "manifest", "name", "decipher", "presign"}) {
    const auto r = Pack(std::string(command) + " --help");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find(std::string("rez2pack ") + command), std::string::npos);
  }
}

}  // namespace
