// Typed access to the assets of cached bundles. The `...File` forms return the asset held by
// the bundle (the same object on every call); the others return an independent copy, or a new
// scene object for templates. Every accessor raises Rez2Error when the bundle is not loaded
// or has no such asset.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "launcher/Rez2Asset.h"

namespace Platform {
class CodeModule;
class GameObject;
}  // namespace Platform

namespace Rez2 {

// A class of a code module: present when the module exports a symbol of that name; its
// methods are the exported entry points "<class>_<method>".
struct Rez2ModuleClass {
  std::shared_ptr<Platform::CodeModule> module;
  std::string name;
  void* Method(const std::string& method) const;
};

class Rez2LoadAB2Tool {
 public:
  using AssetPtr = std::shared_ptr<const Rez2Asset>;

  static AssetPtr GetSprite(const std::string& sprite2name, const std::string& abPack2name);
  static AssetPtr GetTemplatesFile(const std::string& pf2name, const std::string& abPack2name);
  // Creates a scene object from the template through the registered instantiator.
  static Platform::GameObject* GetTemplates(const std::string& pf2name, const std::string& abPack2name);
  static AssetPtr GetAudioClipFile(const std::string& name, const std::string& abPack2name);
  static AssetPtr GetAudioClip(const std::string& name, const std::string& abPack2name);
  static AssetPtr GetDataAssetFile(const std::string& name, const std::string& abPack2name);
  static AssetPtr GetDataAsset(const std::string& name, const std::string& abPack2name);
  static AssetPtr GetSpriteAtlasFile(const std::string& name, const std::string& abPack2name);
  static AssetPtr GetSpriteAtlas(const std::string& name, const std::string& abPack2name);
  static AssetPtr GetTextAssetFile(const std::string& txt2name, const std::string& abPack2name);
  // The first scene path of the bundle containing `scene2name`, or none.
  static std::optional<std::string> GetScene(const std::string& scene2name, const std::string& abPack2name);

  // Loads the code module carried as the text asset "<name>.dll.bytes", after checking the
  // cached bundle file's SHA-256 against the local manifest. Raises Rez2Error on a mismatch.
  static std::shared_ptr<Platform::CodeModule> GetDll(const std::string& dll2name, const std::string& abPack2name);
  static std::optional<Rez2ModuleClass> GetDll2Class(const std::string& class2name, const std::string& dll2name,
                                                     const std::string& abPack2name);
  static std::optional<Rez2ModuleClass> GetDll2Class(const std::string& class2name,
                                                     const std::shared_ptr<Platform::CodeModule>& module);

  // The module key of a module name: ".dll.bytes" removed, lower case.
  static std::string ModuleKey(const std::string& dllName);

  // Makes scene objects from template assets; the layout system registers it.
  using Instantiator = std::function<Platform::GameObject*(const Rez2Asset&)>;
  static void SetTemplateInstantiator(Instantiator instantiator);
};

}  // namespace Rez2
