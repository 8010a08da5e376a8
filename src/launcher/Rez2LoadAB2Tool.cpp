/*
 * Finds assets by name and kind in cached bundles and loads code modules out of them. The asset
 * getters go through HeldAsset, which obtains the bundle, picks an entry by the extensions of the
 * kind and returns the object the bundle holds; some getters then copy it. GetDll takes its own
 * path: it reads the cached file again, checks its digest and takes the module from those same
 * bytes. GetTemplates works only after SetTemplateInstantiator has registered a function.
 */
#include "launcher/Rez2LoadAB2Tool.h"

#include <algorithm>
#include <span>

#include "launcher/Rez2Error.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "launcher/Rez2LoadAB2File.h"
#include "platform/archive/Zip.h"
#include "platform/crypto/Crypto.h"
#include "platform/modules/CodeModule.h"

namespace Rez2 {
namespace {

// Names the extensions accepted for each kind. The arrays are static, so the returned span stays
// valid after the call. Since .json is listed for several kinds, one entry can serve as a
// template, a data asset, an atlas or a text.
std::span<const std::string_view> ExtensionsOf(Rez2AssetKind kind) {
  static constexpr std::string_view sprite[] = {".png", ".jpg", ".jpeg"};
  static constexpr std::string_view templ[] = {".prefab", ".json"};
  static constexpr std::string_view audio[] = {".wav", ".ogg", ".mp3"};
  static constexpr std::string_view data[] = {".asset", ".json"};
  static constexpr std::string_view atlas[] = {".spriteatlas", ".atlas", ".json"};
  static constexpr std::string_view text[] = {".txt", ".json", ".bytes", ".csv", ".xml"};
  switch (kind) {
    case Rez2AssetKind::Sprite: return sprite;
    case Rez2AssetKind::Template: return templ;
    case Rez2AssetKind::AudioClip: return audio;
    case Rez2AssetKind::DataAsset: return data;
    case Rez2AssetKind::SpriteAtlas: return atlas;
    // TextAsset leaves the switch and shares the final return with values that match no case.
    case Rez2AssetKind::TextAsset: break;
  }
  return text;
}

// The function object is built on first use, so registering works even while another source file's
// static objects are being initialised.
Rez2LoadAB2Tool::Instantiator& TheInstantiator() {
  static Rez2LoadAB2Tool::Instantiator instantiator;
  return instantiator;
}

// Turns the null of a failed load into an exception, and also refuses a bundle that was unloaded
// while the map still held its pointer.
std::shared_ptr<Rez2AssetBundle> Bundle(const std::string& abPack2name) {
  auto bundle = Rez2LoadAB2File::LoadLocalAB2File(abPack2name);
  if (!bundle || bundle->isUnloaded()) throw Rez2Error("bundle " + abPack2name + " is not loaded");
  return bundle;
}

// Throws when no entry fits, so the bundle is asked only for an entry it has. The last call is the
// bundle's member of the same name, not a recursion.
std::shared_ptr<const Rez2Asset> HeldAsset(const std::string& name, const std::string& abPack2name, Rez2AssetKind kind) {
  auto bundle = Bundle(abPack2name);
  const auto entry = bundle->FindEntry(name, ExtensionsOf(kind));
  if (!entry) throw Rez2Error("bundle " + abPack2name + " has no asset " + name);
  return bundle->HeldAsset(kind, *entry, name);
}

// Uses the copy constructor of Rez2Asset, so the caller gets an object with its own address and
// lifetime, apart from the one the bundle holds.
std::shared_ptr<const Rez2Asset> CopyOf(const std::shared_ptr<const Rez2Asset>& asset) {
  return std::make_shared<const Rez2Asset>(*asset);
}

}  // namespace

// Joins both names with an underscore: class "Game" and method "Start" look up the symbol
// "Game_Start". The module pointer must not be null, which GetDll2Class ensures for the values it
// returns.
void* Rez2ModuleClass::Method(const std::string& method) const { return module->Symbol(name + "_" + method); }

Rez2LoadAB2Tool::AssetPtr Rez2LoadAB2Tool::GetSprite(const std::string& n, const std::string& ab) {
  return CopyOf(HeldAsset(n, ab, Rez2AssetKind::Sprite));
}
Rez2LoadAB2Tool::AssetPtr Rez2LoadAB2Tool::GetTemplatesFile(const std::string& n, const std::string& ab) {
  return HeldAsset(n, ab, Rez2AssetKind::Template);
}
Platform::GameObject* Rez2LoadAB2Tool::GetTemplates(const std::string& n, const std::string& ab) {
  // The template is looked up before the instantiator is tested, so a missing bundle or asset is
  // the error reported first.
  const auto asset = GetTemplatesFile(n, ab);
  if (!TheInstantiator()) throw Rez2Error("no template instantiator is registered");
  return TheInstantiator()(*asset);
}
Rez2LoadAB2Tool::AssetPtr Rez2LoadAB2Tool::GetAudioClipFile(const std::string& n, const std::string& ab) {
  return HeldAsset(n, ab, Rez2AssetKind::AudioClip);
}
Rez2LoadAB2Tool::AssetPtr Rez2LoadAB2Tool::GetAudioClip(const std::string& n, const std::string& ab) {
  return CopyOf(GetAudioClipFile(n, ab));
}
Rez2LoadAB2Tool::AssetPtr Rez2LoadAB2Tool::GetDataAssetFile(const std::string& n, const std::string& ab) {
  return HeldAsset(n, ab, Rez2AssetKind::DataAsset);
}
Rez2LoadAB2Tool::AssetPtr Rez2LoadAB2Tool::GetDataAsset(const std::string& n, const std::string& ab) {
  return CopyOf(GetDataAssetFile(n, ab));
}
Rez2LoadAB2Tool::AssetPtr Rez2LoadAB2Tool::GetSpriteAtlasFile(const std::string& n, const std::string& ab) {
  return HeldAsset(n, ab, Rez2AssetKind::SpriteAtlas);
}
Rez2LoadAB2Tool::AssetPtr Rez2LoadAB2Tool::GetSpriteAtlas(const std::string& n, const std::string& ab) {
  return CopyOf(GetSpriteAtlasFile(n, ab));
}
Rez2LoadAB2Tool::AssetPtr Rez2LoadAB2Tool::GetTextAssetFile(const std::string& n, const std::string& ab) {
  return HeldAsset(n, ab, Rez2AssetKind::TextAsset);
}

std::optional<std::string> Rez2LoadAB2Tool::GetScene(const std::string& scene2name, const std::string& ab) {
  // This is a substring match and the first hit wins: "Map" also matches a path that contains
  // "WorldMap". An empty scene name matches the first path.
  for (const auto& path : Bundle(ab)->GetAllScenePaths())
    if (path.find(scene2name) != std::string::npos) return path;
  return std::nullopt;
}

std::string Rez2LoadAB2Tool::ModuleKey(const std::string& dllName) {
  std::string key = dllName;
  // The search resumes at the position of the erasure, because the rest of the text has moved
  // there. "Boot.dll.bytes" loses ten characters from index 4 and ends as "boot", while "Boot.dll"
  // has no such suffix and ends as "boot.dll".
  for (std::size_t at = key.find(".dll.bytes"); at != std::string::npos; at = key.find(".dll.bytes", at))
    key.erase(at, 10);
  // The lambda takes an unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold for non-ASCII bytes.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

std::shared_ptr<Platform::CodeModule> Rez2LoadAB2Tool::GetDll(const std::string& dll2name, const std::string& ab) {
  // Called for its exception alone: a bundle that cannot be loaded ends the call here, and the
  // returned pointer is dropped.
  Bundle(ab);
  // The module is taken from exactly the bytes whose digest was checked.
  const auto file = Rez2LoadAB2File::GetAB(ab);
  if (!file) throw Rez2Error("code bundle " + ab + " is not in the cache");
  const std::string digest = Platform::Crypto::ToHex(Platform::Crypto::Sha256(*file));
  const std::string* expected = Rez2LoadAB2File::LocalValue(ab);
  // A name without a manifest entry is refused just like a wrong digest, and the message shows
  // which of the two it was.
  if (!expected || *expected != digest)
    throw Rez2Error("code bundle " + ab + " does not match the local manifest (" + (expected ? *expected : "no entry") +
                    " expected, " + digest + " found); no module loaded");
  std::string stem = dll2name;
  // Accepts the name with or without the suffix: "Game" and "Game.dll.bytes" both look for
  // "Game.dll.bytes". Unlike in ModuleKey, the letter case is kept.
  for (std::size_t at = stem.find(".dll.bytes"); at != std::string::npos; at = stem.find(".dll.bytes", at))
    stem.erase(at, 10);
  const std::string assetName = stem + ".dll.bytes";
  // The digest covers the enciphered file, so deciphering follows the check; the plain bytes are
  // then opened as a zip archive.
  auto archive = Platform::ZipReader::Open(Rez2AESTool::AesDecrypt(*file, Rez2AESTool::ContentKey()));
  const auto entry = Rez2AssetBundle::FindEntryIn(archive->Names(), assetName);
  if (!entry) throw Rez2Error("code bundle " + ab + " has no asset " + assetName);
  return Platform::CodeModule::Load(ModuleKey(dll2name), *archive->Read(*entry));
}

std::optional<Rez2ModuleClass> Rez2LoadAB2Tool::GetDll2Class(const std::string& class2name, const std::string& dll2name,
                                                             const std::string& ab) {
  // A module that cannot be loaded leaves GetDll as an exception, so an empty result here does not
  // stand for a failed check.
  return GetDll2Class(class2name, GetDll(dll2name, ab));
}

std::optional<Rez2ModuleClass> Rez2LoadAB2Tool::GetDll2Class(const std::string& class2name,
                                                             const std::shared_ptr<Platform::CodeModule>& module) {
  // The null test comes first, so an empty module pointer gives none and is not dereferenced. The
  // returned value shares ownership of the module and keeps it alive for later Method calls.
  if (!module || !module->Symbol(class2name)) return std::nullopt;
  return Rez2ModuleClass{module, class2name};
}

// Replaces whatever was registered before; passing an empty function makes GetTemplates throw
// again.
void Rez2LoadAB2Tool::SetTemplateInstantiator(Instantiator instantiator) { TheInstantiator() = std::move(instantiator); }

}  // namespace Rez2
