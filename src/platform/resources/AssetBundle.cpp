/*
 * Serves typed assets out of zip archives held in memory. LoadFromMemory opens an archive and puts
 * the bundle on a shared list, which co-owns it until Unload. To load an asset, ResolveEntry picks
 * the archive entry and LoadResolved reads it, has Resources decode it and caches the result. A
 * null reader_ marks an unloaded bundle, for which lookups come back empty.
 */
#include "platform/resources/AssetBundle.h"

#include <algorithm>

#include "platform/archive/Zip.h"
#include "platform/engine/Diagnostics.h"

namespace Platform {

namespace {

std::vector<std::shared_ptr<AssetBundle>>& Loaded() {
  static std::vector<std::shared_ptr<AssetBundle>> loaded;  // in load order
  return loaded;
}

// The text must be longer than the tail, so a name that is just ".png" does not count as having
// that extension.
bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() > tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name) {
  static int unnamed = 0;
  // Generated names run "bundle#1", "bundle#2" and so on, and pass through the same duplicate
  // check as given ones.
  if (name.empty()) name = "bundle#" + std::to_string(++unnamed);
  for (auto& b : Loaded()) {
    if (b->name_ == name) {
      Diagnostics::Error("AssetBundle: \"" + name + "\" is loaded already");
      return nullptr;
    }
  }
  std::unique_ptr<ZipReader> reader;
  try {
    reader = ZipReader::Open(std::move(bytes));
  } catch (const ArchiveError& e) {
    Diagnostics::Error("AssetBundle: \"" + name + "\": " + e.what());
    return nullptr;
  }
  // The constructor is private, so make_shared could not call it. The bundle joins the list only
  // after its archive has opened, so a failed load leaves no entry behind.
  auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
  bundle->name_ = std::move(name);
  bundle->reader_ = std::move(reader);
  Loaded().push_back(bundle);
  return bundle;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
  return {Loaded().rbegin(), Loaded().rend()};
}

void AssetBundle::UnloadAllAssetBundles() {
  // The loop walks a copy, because each Unload erases from the list itself.
  for (auto& b : GetAllLoadedAssetBundles()) b->Unload();
}

// Defined here because destroying reader_ needs the full ZipReader type, which the header only
// declares.
AssetBundle::~AssetBundle() = default;

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  return reader_ ? reader_->Names() : std::vector<std::string>{};
}

std::string AssetBundle::ResolveEntry(std::string_view type, std::string_view name) const {
  if (!reader_ || name.empty()) return {};
  const std::string exact(name);
  if (reader_->Contains(exact)) return exact;
  // An exact entry has won by now. With ".png" and ".jpg" known, "Ball" becomes "Ball.png" if
  // present, else "Ball.jpg"; "Ball.png" is not extended again.
  const auto& extensions = Resources::Extensions(type);
  for (const auto& ext : extensions)
    if (EndsWith(name, ext)) return {};
  for (const auto& ext : extensions)
    if (reader_->Contains(exact + ext)) return exact + ext;
  return {};
}

bool AssetBundle::Contains(std::string_view name) const {
  if (!reader_) return false;
  if (reader_->Contains(std::string(name))) return true;
  for (const auto& entry : reader_->Names()) {
    if (entry.size() <= name.size() || entry.compare(0, name.size(), name) != 0) continue;
    // "Sprites/Ball_B" stands for "Sprites/Ball_B.png" when some asset type knows ".png".
    const std::string_view rest = std::string_view(entry).substr(name.size());
    if (rest.front() == '.' && rest.find('/') == std::string_view::npos) return true;
  }
  return false;
}

bool AssetBundle::ReadEntry(const std::string& entry, AssetBytes& out) const {
  if (!reader_) return false;
  try {
    auto bytes = reader_->Read(entry);
    // An absent entry is reported only by the return value; an archive error is also logged below.
    if (!bytes) return false;
    out = std::move(*bytes);
    return true;
  } catch (const ArchiveError& e) {
    Diagnostics::Error("AssetBundle: \"" + name_ + "\": " + entry + ": " + e.what());
    return false;
  }
}

std::shared_ptr<void> AssetBundle::LoadResolved(std::string_view type, const std::string& entry,
                                                const std::string& assetName) {
  // The key holds the name asked for, not the entry, so "Ball" and "Ball.png" are cached
  // separately.
  const auto key = std::make_pair(std::string(type), assetName);
  if (auto hit = cache_.find(key); hit != cache_.end()) return hit->second;
  AssetBytes bytes;
  if (!ReadEntry(entry, bytes)) return nullptr;
  auto asset = Resources::Decode(type, assetName, bytes, name_ + ":" + entry);
  // A failure is not cached, so the next request tries again.
  if (asset) cache_[key] = asset;
  return asset;
}

std::shared_ptr<void> AssetBundle::LoadAssetRaw(std::string_view type, std::string_view name) {
  if (!reader_) {
    Diagnostics::Warn("AssetBundle: \"" + name_ + "\" is unloaded (asked for \"" + std::string(name) + "\")");
    return nullptr;
  }
  const std::string entry = ResolveEntry(type, name);
  if (entry.empty()) {
    Diagnostics::Warn("AssetBundle: \"" + name_ + "\" has no " + std::string(type) + " \"" + std::string(name) + "\"");
    return nullptr;
  }
  return LoadResolved(type, entry, std::string(name));
}

void AssetBundle::Unload() {
  if (!reader_) return;
  // Clearing the reader first marks the bundle unloaded, so a second Unload returns at once.
  reader_.reset();
  cache_.clear();
  // Resources keeps this bundle's address beside the assets it cached from it. Without this call
  // it would go on returning them, and a later bundle at the same address could be taken for this
  // one.
  Resources::ForgetBundle(this);
  auto& loaded = Loaded();
  auto it = std::find_if(loaded.begin(), loaded.end(), [this](auto& b) { return b.get() == this; });
  if (it == loaded.end()) return;
  std::shared_ptr<AssetBundle> keep = std::move(*it);  // may be the last owner: dies after we return
  loaded.erase(it);
}

}  // namespace Platform
