#include "launcher/Rez2LoadDll.h"

#include "launcher/Rez2Error.h"
#include "launcher/Rez2LoadAB2Tool.h"
#include "platform/modules/CodeModule.h"
#include "platform/system/ContentFiles.h"
#include "platform/system/Log.h"

namespace Rez2 {
namespace {

std::optional<Bytes> ReadPackaged(const std::string& file) {
  const auto bytes = Platform::ContentFiles::TryReadContent(file + ".bytes");
  if (!bytes) return std::nullopt;
  return Bytes(bytes->begin(), bytes->end());
}

}  // namespace

void Rez2LoadDll::StartGame() {
  LoadMetadataForAOTAssemblies();
  const auto bytes = ReadPackaged(packagedModule);
  if (!bytes) throw Rez2Error("packaged code module " + packagedModule + ".bytes is missing");
  try {
    bootModule_ = Platform::CodeModule::Load(Rez2LoadAB2Tool::ModuleKey(packagedModule), *bytes);
  } catch (const std::exception& e) {
    throw Rez2Error("packaged code module " + packagedModule + " does not load: " + e.what());
  }
  Platform::Log::Info("packaged code module {} loaded", packagedModule);
}

void Rez2LoadDll::LoadMetadataForAOTAssemblies() {
  const auto mode = Platform::MetadataMode::SuperSet;
  for (const auto& name : metadataModules) {
    const auto bytes = ReadPackaged(name);
    const auto result = bytes ? Platform::LoadMetadataForAOTAssembly(name, *bytes, mode)
                              : Platform::MetadataResult::EMPTY_IMAGE;
    const std::string line = "LoadMetadataForAOTAssembly:" + name + ". mode:" + Platform::MetadataModeName(mode) +
                             " ret:" + Platform::MetadataResultName(result);
    if (result == Platform::MetadataResult::OK) Platform::Log::Info(line);
    else Platform::Log::Error(line);
  }
}

}  // namespace Rez2
