/*
 * Fetches single configuration files and icons by name into the cache and reads them back. Both
 * downloads run through FetchInto, which saves through Rez2LoadAB2File; a configuration file must
 * first be admitted by Rez2ConfigIndex, an icon need not be. GetConfigText prefers the cached copy
 * to the built-in resource, so a downloaded file overrides the packaged one. The launch switches
 * read their values through Rez2ConfigTool.
 */
#include "launcher/Rez2LoadConfig2Downloader.h"

#include "launcher/Rez2ConfigIndex.h"
#include "launcher/Rez2ConfigTool.h"
#include "launcher/Rez2Download.h"
#include "launcher/Rez2Error.h"
#include "launcher/Rez2HttpHelpers.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "launcher/Rez2LoadAB2File.h"
#include "launcher/Rez2SafeName.h"
#include "platform/system/ContentFiles.h"
#include "platform/system/Log.h"

namespace Rez2 {
namespace {

// Downloads one file, checks it if asked to, and saves it. Saving comes last, so bytes that were
// not fetched completely or not admitted do not replace the cached file.
Platform::Task<bool> FetchInto(std::string key, std::string url, bool signedConfig) {
  if (!IsSafeStoredName(key, "file name")) co_return false;
  Rez2Download download(key);
  download.fileUrl = url;
  const bool ok = co_await download.DownloadRequestRetry();
  // Logged before the result is tested, so a failed download leaves a line too; the address passes
  // through RedactUrl first.
  Platform::Log::Info("{} <- {}", key, Rez2HttpHelpers::RedactUrl(download.url));
  if (!ok) co_return false;
  // The short circuit keeps Admits from being awaited at all when signedConfig is false, as it is
  // for icons.
  if (signedConfig && !co_await Rez2ConfigIndex::Admits(key, *download.data())) co_return false;
  co_return co_await Rez2LoadAB2File::DoSaveAssetBundle(key, *download.data());
}

// A switch is on only when its value is exactly this text. Another value, or an exception from the
// lookup, counts as off, so a missing configuration leaves the switches off.
bool SwitchOn(const char* key) {
  try {
    return Rez2ConfigTool::GetLaunchConfig2Key(key) == "开启";
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

Platform::Task<bool> Rez2LoadConfig2Downloader::DownloadFileConfig(std::string Name) {
  // Folder and file are turned into their stored names separately; the slash and the extension are
  // added afterwards and stay readable.
  const std::string key = Rez2LoadAB2Config::GetFileName("Config") + "/" + Rez2LoadAB2Config::GetFileName(Name) + ".bytes";
  if (!IsSafeStoredName(key, "configuration name")) co_return false;
  co_return co_await FetchInto(key, Rez2LoadAB2Config::GetURL(key), true);
}

Platform::Task<bool> Rez2LoadConfig2Downloader::DownloadIcon(std::string Name) {
  const std::string key = "Icon/" + Name;
  if (!IsSafeStoredName(key, "icon name")) co_return false;
  co_return co_await FetchInto(key, Rez2LoadAB2Config::GetPlatformFolderURL(key), false);
}

// Nothing is awaited inside, so the file is read synchronously when the task runs.
Platform::Task<std::optional<Bytes>> Rez2LoadConfig2Downloader::GetIcon(std::string Name) {
  const std::string key = "Icon/" + Name;
  if (!IsSafeStoredName(key, "icon name")) co_return std::nullopt;
  const auto bytes = Platform::ContentFiles::TryReadFile(Rez2LoadAB2Config::GetFilePath(key));
  if (!bytes) co_return std::nullopt;
  co_return Bytes(bytes->begin(), bytes->end());
}

std::string Rez2LoadConfig2Downloader::GetConfigText(const std::string& Name) {
  const std::string folder = Rez2LoadAB2Config::GetFileName("Config");
  const std::string file = Rez2LoadAB2Config::GetFileName(Name);
  // The checked name has no extension, because the cached copy adds ".bytes" while the built-in
  // lookup tries the bare name first.
  if (!IsSafeStoredName(folder + "/" + file, "configuration name"))
    throw Rez2Error("configuration name " + Name + " leaves the data folder");
  if (auto text = Platform::ContentFiles::TryReadFile(Rez2LoadAB2Config::GetFilePath(folder + "/" + file + ".bytes")))
    return *text;
  if (auto text = ReadBuiltInResource(folder + "/" + file)) return *text;
  throw Rez2Error("configuration " + Name + " not found (" + folder + "/" + file + ")");
}

std::optional<std::string> Rez2LoadConfig2Downloader::ReadBuiltInResource(const std::string& resource) {
  // When both forms exist, the one without the extension wins.
  if (auto text = Platform::ContentFiles::TryReadContent("Resources/" + resource)) return text;
  return Platform::ContentFiles::TryReadContent("Resources/" + resource + ".bytes");
}

bool Rez2LoadConfig2Downloader::Config2IsGotoB() { return SwitchOn("跳转B包"); }
bool Rez2LoadConfig2Downloader::Config2IsGotoUpdate() { return SwitchOn("强制升级版本"); }
bool Rez2LoadConfig2Downloader::Config2IsShowFamily() { return SwitchOn("推广墙"); }

}  // namespace Rez2
