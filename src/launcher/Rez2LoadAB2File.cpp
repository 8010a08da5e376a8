#include "launcher/Rez2LoadAB2File.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "launcher/Rez2Error.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "launcher/Rez2SafeName.h"
#include "platform/system/Log.h"

namespace Rez2 {
namespace fs = std::filesystem;

std::map<std::string, Rez2AB2FileInfo> Rez2LoadAB2File::abFileInfo;
std::map<std::string, std::shared_ptr<Rez2AssetBundle>> Rez2LoadAB2File::assetBundle;
std::vector<std::string> Rez2LoadAB2File::updatelist;
Rez2Dic Rez2LoadAB2File::wdic;
Rez2Dic Rez2LoadAB2File::fdic;

namespace {

bool WriteFully(const std::string& path, const Bytes& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

}  // namespace

bool Rez2LoadAB2File::WriteCacheFile(const std::string& key, const Bytes& bytes) {
  if (!IsSafeStoredName(key, "cache file name")) return false;
  static std::atomic<unsigned> counter{0};
  const fs::path path = Rez2LoadAB2Config::GetFilePath(key);
  const fs::path temp = path.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  try {
    fs::create_directories(path.parent_path());
    if (!WriteFully(temp.string(), bytes)) throw Rez2Error("cannot write " + temp.string());
    fs::rename(temp, path);
    return true;
  } catch (const std::exception& e) {
    Platform::Log::Error("保存失败 {}: {}", key, e.what());
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  }
}

Platform::Task<bool> Rez2LoadAB2File::DoSaveAssetBundle(std::string key, Bytes bytes) {
  Platform::Log::Info("保存~~~~~ " + key);
  if (!WriteCacheFile(key, bytes)) co_return false;
  Platform::Log::Info("保存~~~~~完毕  " + key);
  co_await Platform::Wait::Seconds(0.5);
  co_return true;
}

void Rez2LoadAB2File::SaveManifest() {
  const std::string json = fdic.ToJson();
  const std::string key = Rez2LoadAB2Config::Manifest();
  Platform::Log::Info("保存~~~~~ " + key);
  if (WriteCacheFile(key, Bytes(json.begin(), json.end()))) Platform::Log::Info("保存~~~~~完毕  " + key);
}

std::optional<Bytes> Rez2LoadAB2File::GetAB(const std::string& name) {
  if (!IsSafeStoredName(name, "cache file name")) return std::nullopt;
  std::ifstream in(Rez2LoadAB2Config::GetFilePath(name), std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamsize size = in.tellg();
  if (size < 0) return std::nullopt;
  Bytes bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

std::shared_ptr<Rez2AssetBundle> Rez2LoadAB2File::LoadLocalAB2File(const std::string& name) {
  if (auto it = assetBundle.find(name); it != assetBundle.end()) return it->second;
  if (auto other = Rez2AssetBundle::FindLoaded(name)) {
    Platform::Log::Warn("重复的bundle.name: " + name);
    other->Unload(true);
  }
  std::shared_ptr<Rez2AssetBundle> bundle;
  try {
    auto bytes = GetAB(name);
    if (!bytes) throw Rez2Error("bundle " + name + " is not in the cache");
    bundle = Rez2AssetBundle::LoadFromMemory(name, Rez2AESTool::AesDecrypt(*bytes, Rez2AESTool::ContentKey()));
  } catch (const std::exception& e) {
    Platform::Log::Error("bundle {} not loaded: {}", name, e.what());
  }
  assetBundle[name] = bundle;
  return bundle;
}

void Rez2LoadAB2File::Reset() {
  abFileInfo.clear();
  for (auto& [name, bundle] : assetBundle)
    if (bundle) bundle->Unload(true);
  assetBundle.clear();
  updatelist.clear();
  wdic.clear();
  fdic.clear();
}

}  // namespace Rez2
