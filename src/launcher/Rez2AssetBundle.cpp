/*
 * Keeps zip archives in memory and hands out their entries, found by loose name, as shared assets.
 * A process-wide registry maps bundle names to weak pointers, so whoever holds the shared pointer
 * decides how long a bundle lives. An asset is taken in two steps: FindEntry turns a requested
 * name into an archive entry, and HeldAsset or ReadEntry reads that entry. After Unload(false) the
 * archive stays readable through pointers still held.
 */
#include "launcher/Rez2AssetBundle.h"

#include <algorithm>
#include <map>

#include "launcher/Rez2Error.h"
#include "platform/archive/Zip.h"

namespace Rez2 {
namespace {

std::map<std::string, std::weak_ptr<Rez2AssetBundle>>& Loaded() {
  static std::map<std::string, std::weak_ptr<Rez2AssetBundle>> loaded;
  return loaded;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && EqualNoCase(text.substr(text.size() - tail.size()), tail);
}

}  // namespace

std::shared_ptr<Rez2AssetBundle> Rez2AssetBundle::LoadFromMemory(const std::string& name, Bytes archive) {
  auto bundle = std::shared_ptr<Rez2AssetBundle>(new Rez2AssetBundle());
  bundle->name_ = name;
  bundle->reader_ = Platform::ZipReader::Open(std::move(archive));
  // Registered last: when Open throws, an earlier bundle of the same name stays registered.
  Loaded()[name] = bundle;
  return bundle;
}

std::shared_ptr<Rez2AssetBundle> Rez2AssetBundle::FindLoaded(const std::string& name) {
  auto it = Loaded().find(name);
  if (it == Loaded().end()) return nullptr;
  auto bundle = it->second.lock();
  // Expired entries are cleared here, since the destructor leaves the registry alone.
  if (!bundle) Loaded().erase(it);
  return bundle;
}

// Defined here because unique_ptr must see the whole ZipReader to delete it, and the header only
// declares that class.
Rez2AssetBundle::~Rez2AssetBundle() = default;

void Rez2AssetBundle::Unload(bool unloadAllLoadedObjects) {
  // A newer bundle may have taken this name; comparing pointers keeps its registration.
  if (auto it = Loaded().find(name_); it != Loaded().end() && it->second.lock().get() == this) Loaded().erase(it);
  unloaded_ = true;
  if (unloadAllLoadedObjects) {
    reader_.reset();
    held_.clear();
  }
}

const std::vector<std::string>& Rez2AssetBundle::GetAllAssetNames() const {
  static const std::vector<std::string> none;
  return reader_ ? reader_->Names() : none;
}

std::vector<std::string> Rez2AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> out;
  for (const auto& entry : GetAllAssetNames())
    if (EndsWithNoCase(entry, ".scene") || EndsWithNoCase(entry, ".unity")) out.push_back(entry);
  return out;
}

std::optional<std::string> Rez2AssetBundle::FindEntry(std::string_view asset,
                                                      std::span<const std::string_view> extensions) const {
  return FindEntryIn(GetAllAssetNames(), asset, extensions);
}

std::optional<std::string> Rez2AssetBundle::FindEntryIn(const std::vector<std::string>& entries, std::string_view asset,
                                                        std::span<const std::string_view> extensions) {
  auto kindMatches = [&](std::string_view entry) {
    if (extensions.size() == 0) return true;
    for (auto ext : extensions)
      if (EndsWithNoCase(entry, ext)) return true;
    return false;
  };
  // A full pass for exact names comes first, so an exact entry late in the archive beats a looser
  // match before it.
  for (const auto& entry : entries)
    if (entry == asset && kindMatches(entry)) return entry;
  for (const auto& entry : entries) {
    if (!kindMatches(entry)) continue;
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole name. For
    // ui/Main.png the file is Main.png, dot is 4 and the stem is Main.
    const std::string_view file = std::string_view(entry).substr(entry.rfind('/') + 1);
    const std::size_t dot = file.rfind('.');
    if (EqualNoCase(file, asset) || (dot != std::string_view::npos && EqualNoCase(file.substr(0, dot), asset)))
      return entry;
  }
  return std::nullopt;
}

Bytes Rez2AssetBundle::ReadEntry(const std::string& entry) const {
  if (!reader_) throw Rez2Error("bundle " + name_ + " is unloaded");
  auto bytes = reader_->Read(entry);
  if (!bytes) throw Rez2Error("bundle " + name_ + " has no asset " + entry);
  return std::move(*bytes);
}

}  // namespace Rez2

namespace Rez2 {

std::shared_ptr<const Rez2Asset> Rez2AssetBundle::HeldAsset(Rez2AssetKind kind, const std::string& entry,
                                                            const std::string& name) {
  auto& slot = held_[{kind, entry}];
  // A throw from ReadEntry leaves the slot null, so the next call tries again. The name kept is
  // that of the first successful caller.
  if (!slot) slot = std::make_shared<const Rez2Asset>(Rez2Asset{name, entry, kind, ReadEntry(entry)});
  return slot;
}

}  // namespace Rez2
