/*
 * Connects cached bundles to the engine in two independent ways. RegisterTemplateInstantiator
 * gives the loader a function that parses a template asset and builds its scene object. Publish
 * deciphers a cached bundle and loads it from memory under its stored name.
 */
#include "delivery/BundleResources.h"

#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2Error.h"
#include "launcher/Rez2LoadAB2File.h"
#include "launcher/Rez2LoadAB2Tool.h"
#include "platform/resources/AssetBundle.h"
#include "platform/system/Log.h"
#include "platform/templates/Instantiate.h"
#include "platform/templates/LayoutTemplate.h"

namespace BINGO::BundleResources {

void RegisterTemplateInstantiator() {
  // Parses anew on each call and creates the object without a parent; a null root becomes an
  // exception.
  Rez2::Rez2LoadAB2Tool::SetTemplateInstantiator([](const Rez2::Rez2Asset& asset) -> Platform::GameObject* {
    auto layout = Platform::LayoutTemplate::Parse(asset.text(), asset.entry, Platform::LayoutTemplate::ResourceName(asset.name));
    Platform::GameObject* root = Platform::Instantiate(*layout, nullptr);
    if (!root) throw Rez2::Rez2Error("template " + asset.name + " could not be built");
    return root;
  });
}

bool Publish(const std::string& storedName) {
  // A bundle already loaded under this name counts as success, so repeated calls do not load it
  // twice.
  for (const auto& loaded : Platform::AssetBundle::GetAllLoadedAssetBundles())
    if (loaded->name() == storedName) return true;
  try {
    auto bytes = Rez2::Rez2LoadAB2File::GetAB(storedName);
    if (!bytes) throw Rez2::Rez2Error("not in the cache");
    auto archive = Rez2::Rez2AESTool::AesDecrypt(*bytes, Rez2::Rez2AESTool::ContentKey());
    // The archive is given up by the move and must not be used afterwards.
    return Platform::AssetBundle::LoadFromMemory(std::move(archive), storedName) != nullptr;
  } catch (const std::exception& e) {
    Platform::Log::Error("bundle {} not added to the resources: {}", storedName, e.what());
    return false;
  }
}

}  // namespace BINGO::BundleResources
