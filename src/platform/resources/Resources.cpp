/*
 * Finds, decodes and caches assets by type and name. LoadRaw and TryLoadRaw share Find, which
 * checks the name and the loader, then looks in the cache, the loaded bundles from newest to
 * oldest, and the folder. Bundles call back into Decode, so assets from either source pass through
 * the same loaders and error report. Loaders, cache, given warnings and folder live in one State
 * object; RegisterLoader, SetFolder and ForgetBundle drop the cached assets that their change
 * affects.
 */
#include "platform/resources/Resources.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "platform/engine/Diagnostics.h"
#include "platform/resources/AssetBundle.h"
#include "platform/resources/AudioClip.h"
#include "platform/resources/TextAsset.h"
#include "platform/system/AppInfo.h"
#include "platform/system/ContentFiles.h"

namespace Platform {

namespace {

struct LoaderEntry {
  AssetLoader load;
  std::vector<std::string> extensions;
};

struct CacheEntry {
  std::shared_ptr<void> asset;
  // Null for an asset read from the folder. ForgetBundle only compares this address; it does not
  // keep the bundle alive.
  const AssetBundle* bundle = nullptr;
};

using Key = std::pair<std::string, std::string>;  // type, name

struct State {
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, LoaderEntry, std::less<>> loaders;
  std::map<Key, CacheEntry> cache;
  // The type and name pairs already warned about, kept until Reset.
  std::set<Key> warned;
  std::optional<std::filesystem::path> folder;

  // Text and audio assets have loaders from the start; RegisterLoader can still replace them. A
  // shared pointer cast to void keeps its original deleter, so the real type is destroyed
  // properly.
  State() {
    loaders["TextAsset"] = {[](const AssetBytes& bytes, const std::string& name) {
                              return std::static_pointer_cast<void>(std::make_shared<TextAsset>(name, bytes));
                            },
                            {".txt", ".json", ".csv", ".bytes", ".xml"}};
    loaders["AudioClip"] = {[](const AssetBytes& bytes, const std::string& name) {
                              return std::static_pointer_cast<void>(std::make_shared<AudioClip>(name, bytes));
                            },
                            {".ogg", ".wav", ".mp3"}};
  }
};

State& S() {
  // Built on first use, so a loader can be registered even while other static objects are being
  // set up.
  static State state;
  return state;
}

bool ReadFile(const std::filesystem::path& path, AssetBytes& out) {
  return ContentFiles::TryReadBytes(path, out);
}

// Runs the loader; reports a failure naming the type, the name and where the bytes came from.
std::shared_ptr<void> RunLoader(const LoaderEntry& loader, std::string_view type, const std::string& name,
                                const AssetBytes& bytes, const std::string& source) {
  std::string why = "the loader returned nothing";
  try {
    // A null result keeps the preset reason and an exception replaces it; both end in one logged
    // error and a null return.
    if (auto asset = loader.load(bytes, name)) return asset;
  } catch (const std::exception& e) {
    why = e.what();
  }
  Diagnostics::Error("Resources: cannot load " + std::string(type) + " \"" + name + "\" from " + source + ": " + why);
  return nullptr;
}

// The file names that `name` may stand for: the name itself, then with each extension.
std::vector<std::string> Candidates(const std::vector<std::string>& extensions, std::string_view name) {
  std::vector<std::string> out{std::string(name)};
  // With ".png" and ".jpg", "Ball" yields "Ball", "Ball.png" and "Ball.jpg", while "Ball.png"
  // yields only itself.
  for (const auto& ext : extensions)
    if (name.size() > ext.size() && name.substr(name.size() - ext.size()) == ext) return out;
  for (const auto& ext : extensions) out.push_back(std::string(name) + ext);
  return out;
}

// Clearing warnMiss silences only the final not-found warning; a bad name or an unknown type is
// still reported.
std::shared_ptr<void> Find(std::string_view type, std::string_view name, bool warnMiss) {
  State& s = S();
  const std::string label = std::string(type) + " \"" + std::string(name) + "\"";
  Key key{std::string(type), std::string(name)};
  auto warnOnce = [&](const std::string& message) {
    // The insert succeeds only the first time for a type and name, so a load repeated every frame
    // does not flood the log.
    if (s.warned.insert(key).second) Diagnostics::Warn(message);
  };
  if (!Resources::IsSafeName(name)) {
    warnOnce("Resources: " + label + " is not a valid resource name");
    return nullptr;
  }
  auto loader = s.loaders.find(type);
  if (loader == s.loaders.end()) {
    warnOnce("Resources: no loader for asset type " + std::string(type) + " (asked for \"" + std::string(name) + "\")");
    return nullptr;
  }
  // A hit skips the whole search, so a cached name is not looked up in bundles loaded later.
  if (auto hit = s.cache.find(key); hit != s.cache.end()) return hit->second.asset;

  for (auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
    const std::string entry = bundle->ResolveEntry(type, name);
    if (entry.empty()) continue;
    auto asset = bundle->LoadResolved(type, entry, key.second);
    if (asset) s.cache[key] = {asset, bundle.get()};
    // The first bundle with a matching entry decides: if its asset fails to decode, the result is
    // null and neither older bundles nor the folder are tried.
    return asset;
  }

  const std::filesystem::path folder = Resources::Folder();
  for (const auto& candidate : Candidates(loader->second.extensions, name)) {
    const std::filesystem::path path = folder / candidate;
    AssetBytes bytes;
    // Only an unreadable candidate leads on to the next; one that was read but fails to decode
    // ends the search.
    if (!ReadFile(path, bytes)) continue;
    auto asset = RunLoader(loader->second, type, key.second, bytes, path.string());
    if (asset) s.cache[key] = {asset, nullptr};
    return asset;
  }
  if (warnMiss) warnOnce("Resources: no " + label + " in the loaded bundles or in " + folder.string());
  return nullptr;
}

}  // namespace

void Resources::RegisterLoader(std::string type, AssetLoader loader, std::vector<std::string> extensions) {
  State& s = S();
  // Cached assets of this type came from the former loader. The loop compares against type, so
  // type may be moved from only afterwards.
  for (auto it = s.cache.begin(); it != s.cache.end();)
    it = it->first.first == type ? s.cache.erase(it) : std::next(it);
  s.loaders[std::move(type)] = {std::move(loader), std::move(extensions)};
}

bool Resources::HasLoader(std::string_view type) { return S().loaders.contains(type); }

const std::vector<std::string>& Resources::Extensions(std::string_view type) {
  // Gives an unknown type an empty list that the returned reference can safely point to.
  static const std::vector<std::string> none;
  auto it = S().loaders.find(type);
  return it == S().loaders.end() ? none : it->second.extensions;
}

std::shared_ptr<void> Resources::LoadRaw(std::string_view type, std::string_view name) {
  return Find(type, name, true);
}

std::shared_ptr<void> Resources::TryLoadRaw(std::string_view type, std::string_view name) {
  return Find(type, name, false);
}

// Neither consults nor fills the cache here; the calling bundle keeps its own. A missing loader is
// warned about on every call, unlike in Find.
std::shared_ptr<void> Resources::Decode(std::string_view type, const std::string& name, const AssetBytes& bytes,
                                        const std::string& source) {
  auto loader = S().loaders.find(type);
  if (loader == S().loaders.end()) {
    Diagnostics::Warn("Resources: no loader for asset type " + std::string(type) + " (asked for \"" + name + "\")");
    return nullptr;
  }
  return RunLoader(loader->second, type, name, bytes, source);
}

// Takes the exact file name, with no extension added, no loader needed and nothing cached. The
// source is written only on success, for example "ui:a.json" for entry "a.json" of bundle "ui".
bool Resources::ReadBytes(std::string_view fileName, AssetBytes& out, std::string* source) {
  if (!IsSafeName(fileName)) return false;
  const std::string entry(fileName);
  for (auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
    if (bundle->ReadEntry(entry, out)) {
      if (source) *source = bundle->name() + ":" + entry;
      return true;
    }
  }
  const std::filesystem::path path = Folder() / entry;
  if (!ReadFile(path, out)) return false;
  if (source) *source = path.string();
  return true;
}

void Resources::SetFolder(const std::filesystem::path& folder) {
  S().folder = folder;
  // Assets from the former folder would otherwise still answer; those from bundles are dropped too
  // and load again on demand.
  S().cache.clear();
}

std::filesystem::path Resources::Folder() {
  // Without a folder set, the application's path is asked for on each call rather than stored.
  if (S().folder) return *S().folder;
  return AppInfo::streamingAssetsPath();
}

void Resources::ClearCache() { S().cache.clear(); }

void Resources::ForgetBundle(const AssetBundle* bundle) {
  auto& cache = S().cache;
  for (auto it = cache.begin(); it != cache.end();) it = it->second.bundle == bundle ? cache.erase(it) : std::next(it);
}

// Registered loaders and loaded bundles stay; cached assets, given warnings and the chosen folder
// go.
void Resources::Reset() {
  S().cache.clear();
  S().warned.clear();
  S().folder.reset();
}

bool Resources::IsSafeName(std::string_view name) {
  // Joining an absolute path to the folder would discard the folder, so a leading slash is
  // refused.
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // The "<=" allows one more round after a trailing slash: "a/" gives "a" and then an empty part,
  // which is refused. "ui/Home" passes with its two parts, and "a/../b" fails at "..".
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace Platform
