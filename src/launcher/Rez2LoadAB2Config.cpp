/*
 * Turns a content name into a stored name, a URL or a cache path. GetURL picks packaged content in
 * Offline2B mode and otherwise goes through GetVersionFolderURL, which asks Rez2WebServer in AWS
 * mode and joins the file server's base URL in the remaining case. The modes and overrides are
 * process-wide statics read on each call, so a change affects the next URL built, not those
 * already handed out.
 */
#include "launcher/Rez2LoadAB2Config.h"

#include <filesystem>

#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2ConfigTool.h"
#include "launcher/Rez2Environment.h"
#include "launcher/Rez2WebServer.h"
#include "platform/system/ContentFiles.h"

namespace Rez2 {

Rez2WebMode Rez2LoadAB2Config::Mode = Rez2WebMode::AWS;
Rez2FileMode Rez2LoadAB2Config::FileMode = Rez2FileMode::HX;
std::string Rez2LoadAB2Config::platform_;

// Repeats the initial values of the statics. A static added to this class needs a line here too,
// or its value survives a reset.
void Rez2LoadAB2Config::ResetStatics() {
  Mode = Rez2WebMode::AWS;
  FileMode = Rez2FileMode::HX;
  platform_.clear();
  fileUrlOverride_.clear();
}

std::string Rez2LoadAB2Config::PlatformName() {
  // An empty platform in SetConfig therefore means the running platform.
  return platform_.empty() ? Rez2Environment::PlatformName() : platform_;
}

void Rez2LoadAB2Config::SetConfig(const std::string& platform, Rez2WebMode mode) {
  platform_ = platform;
  Mode = mode;
}

void Rez2LoadAB2Config::SetOffline2BConfig() { Mode = Rez2WebMode::Offline2B; }
void Rez2LoadAB2Config::SetFileMode(Rez2FileMode mode) { FileMode = mode; }

std::string Rez2LoadAB2Config::GetFileName(const std::string& name) {
  return FileMode == Rez2FileMode::PT ? name : Rez2AESTool::GetHXFileName(name);
}

std::string Rez2LoadAB2Config::GetURL(const std::string& name) {
  return Mode == Rez2WebMode::Offline2B ? GetFolderURI(name) : GetVersionFolderURL(name);
}

std::string Rez2LoadAB2Config::GetVersionFolderURL(const std::string& name) {
  // Only GetURL knows the packaged source: called directly in Offline2B mode, this function and
  // the two below use the file server's base URL.
  if (Mode == Rez2WebMode::AWS) return Rez2WebServer::Instance().GetVersionUrl(name);
  return File_URL() + "/" + name;
}

std::string Rez2LoadAB2Config::GetPlatformFolderURL(const std::string& name) {
  if (Mode == Rez2WebMode::AWS) return Rez2WebServer::Instance().GetPlatformFolderUrl(name);
  return File_URL() + "/" + name;
}

std::string Rez2LoadAB2Config::GetRootFolderUrl(const std::string& name) {
  if (Mode == Rez2WebMode::AWS) return Rez2WebServer::Instance().GetRootUrl(name);
  return File_URL() + "/" + name;
}

std::string Rez2LoadAB2Config::GetFolderURI(const std::string& name) {
  return Platform::ContentFiles::ContentUrl(Offline2BName() + "/" + name);
}

std::string Rez2LoadAB2Config::fileUrlOverride_;

// The URL builders add their own "/", so "base//" is stored as "base". A value of slashes alone
// ends up empty and selects the web table again.
void Rez2LoadAB2Config::SetFileUrl(const std::string& url) {
  fileUrlOverride_ = url;
  while (!fileUrlOverride_.empty() && fileUrlOverride_.back() == '/') fileUrlOverride_.pop_back();
}

std::string Rez2LoadAB2Config::File_URL() {
  return fileUrlOverride_.empty() ? Rez2ConfigTool::GetWebConfig2Key("本地服务地址") : fileUrlOverride_;
}

std::string Rez2LoadAB2Config::GetFilePath(const std::string& fname) {
  // Pass a relative name: with an absolute right-hand side, the path operator discards the cache
  // folder.
  return (std::filesystem::path(Rez2Environment::CachePath()) / fname).string();
}

std::string Rez2LoadAB2Config::Manifest() { return Rez2AESTool::GetHXFileName("manifest"); }
std::string Rez2LoadAB2Config::Offline2BName() { return Rez2AESTool::GetHXFileName("Offline2B"); }

}  // namespace Rez2
