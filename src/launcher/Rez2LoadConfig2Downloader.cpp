#include "launcher/Rez2LoadConfig2Downloader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "launcher/Rez2ConfigTool.h"
#include "launcher/Rez2Download.h"
#include "launcher/Rez2Environment.h"
#include "launcher/Rez2Error.h"
#include "launcher/Rez2HttpHelpers.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "launcher/Rez2LoadAB2File.h"
#include "launcher/Rez2SafeName.h"
#include "platform/net/HttpRequest.h"
#include "platform/system/Log.h"

namespace Rez2 {
namespace fs = std::filesystem;
namespace {

std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Platform::Task<bool> FetchInto(std::string key, std::string url) {
  if (!IsSafeStoredName(key, "file name")) co_return false;
  Rez2Download download(key);
  download.fileUrl = url;
  const bool ok = co_await download.DownloadRequestRetry();
  Platform::Log::Info("{} <- {}", key, Rez2HttpHelpers::RedactUrl(download.url));
  if (!ok) co_return false;
  co_return co_await Rez2LoadAB2File::DoSaveAssetBundle(key, *download.data());
}

bool SwitchOn(const char* key) {
  try {
    return Rez2ConfigTool::GetLaunchConfig2Key(key) == "开启";
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

Platform::Task<bool> Rez2LoadConfig2Downloader::DownloadFileConfig(std::string Name) {
  const std::string key = Rez2LoadAB2Config::GetFileName("Config") + "/" + Rez2LoadAB2Config::GetFileName(Name) + ".bytes";
  if (!IsSafeStoredName(key, "configuration name")) co_return false;
  co_return co_await FetchInto(key, Rez2LoadAB2Config::GetURL(key));
}

Platform::Task<bool> Rez2LoadConfig2Downloader::DownloadIcon(std::string Name) {
  const std::string key = "Icon/" + Name;
  if (!IsSafeStoredName(key, "icon name")) co_return false;
  co_return co_await FetchInto(key, Rez2LoadAB2Config::GetPlatformFolderURL(key));
}

Platform::Task<std::optional<Bytes>> Rez2LoadConfig2Downloader::GetIcon(std::string Name) {
  const std::string key = "Icon/" + Name;
  if (!IsSafeStoredName(key, "icon name")) co_return std::nullopt;
  const fs::path path = fs::absolute(Rez2LoadAB2Config::GetFilePath(key));
  std::error_code ec;
  if (!fs::exists(path, ec)) co_return std::nullopt;
  Platform::HttpRequest request;
  request.Start("file://" + Rez2HttpHelpers::UrlEncode(path.generic_string(), true));
  co_await Platform::Wait::Until([&request] { return request.Poll(); });
  if (!request.Succeeded()) co_return std::nullopt;
  co_return request.Bytes();
}

std::string Rez2LoadConfig2Downloader::GetConfigText(const std::string& Name) {
  const std::string folder = Rez2LoadAB2Config::GetFileName("Config");
  const std::string file = Rez2LoadAB2Config::GetFileName(Name);
  if (!IsSafeStoredName(folder + "/" + file, "configuration name"))
    throw Rez2Error("configuration name " + Name + " leaves the data folder");
  if (auto text = ReadText(Rez2LoadAB2Config::GetFilePath(folder + "/" + file + ".bytes"))) return *text;
  if (auto text = ReadText(BuiltInResourcePath(folder + "/" + file))) return *text;
  throw Rez2Error("configuration " + Name + " not found (" + folder + "/" + file + ")");
}

std::string Rez2LoadConfig2Downloader::BuiltInResourcePath(const std::string& resource) {
  const fs::path base = fs::path(Rez2Environment::StreamingAssetsPath()) / "Resources" / resource;
  std::error_code ec;
  if (fs::exists(base, ec)) return base.string();
  return base.string() + ".bytes";
}

bool Rez2LoadConfig2Downloader::Config2IsGotoB() { return SwitchOn("跳转B包"); }
bool Rez2LoadConfig2Downloader::Config2IsGotoUpdate() { return SwitchOn("强制升级版本"); }
bool Rez2LoadConfig2Downloader::Config2IsShowFamily() { return SwitchOn("推广墙"); }

}  // namespace Rez2
