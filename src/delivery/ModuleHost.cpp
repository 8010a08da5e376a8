/*
 * Bridges C++ and the plain C interface of the code modules. Each Run function looks up the
 * module's entry point, fills a table with the static functions here and calls the entry with it.
 * The module calls back through the table, passing the context pointer along, which is how the
 * stateless callbacks reach the DownloadManager. An entry result of 0 becomes true, anything else
 * false.
 */
#include "delivery/ModuleHost.h"

#include "delivery/DownloadManager.h"
#include "delivery/modules/ModuleApi.h"
#include "launcher/ABTools.h"
#include "launcher/Rez2ConfigTool.h"
#include "launcher/Rez2Error.h"
#include "launcher/Rez2LoadAB2Tool.h"
#include "platform/engine/Scene.h"
#include "platform/system/Log.h"

namespace BINGO::ModuleHost {
namespace {

void Log(void*, const char* line) { Platform::Log::Info("{}", line ? line : ""); }

// Valid only for the table filled by RunGameModule, which sets the context to a DownloadManager;
// the boot table leaves it null.
DownloadManager& Manager(void* context) { return *static_cast<DownloadManager*>(context); }

// A switch counts as on only when its configured text is exactly "开启"; a null key or other text
// gives 0.
int LaunchSwitch(void*, const char* key) {
  return key && Rez2::Rez2ConfigTool::GetLaunchConfig2Key(key) == "开启" ? 1 : 0;
}

// Exceptions are caught and turned into 0 here because the caller is C code, through which they
// must not travel.
int LoadLaunchConfig(void* context) {
  try {
    Manager(context).LoadLaunchConfig(Rez2::Rez2ConfigTool::GetLaunchConfig());
    return 1;
  } catch (const std::exception& e) {
    Platform::Log::Error("launch table: {}", e.what());
    return 0;
  }
}

void SetShowPromotion(void* context, int show) { Manager(context).SetIsShowPromation(show != 0); }

int OpenScene(void*, const char* scene) { return scene && Platform::SceneManager::LoadScene(scene) ? 1 : 0; }

// The cast is unchecked: Entry must match the signature the module was built with, which is why
// the table carries a version for the module to compare.
template <class Entry>
Entry EntryOf(const std::shared_ptr<Platform::CodeModule>& module, const char* cls, const char* method) {
  auto type = Rez2::Rez2LoadAB2Tool::GetDll2Class(cls, module);
  if (!type) throw Rez2::Rez2Error(std::string("code module has no class ") + cls);
  return reinterpret_cast<Entry>(Rez2::ABTools::GetMethodInfo(method, *type, Rez2::Public | Rez2::Static));
}

}  // namespace

bool RunGameModule(const std::shared_ptr<Platform::CodeModule>& module, DownloadManager& manager) {
  const auto entry = EntryOf<GameModuleEntry>(module, GameModuleClass, GameModuleInit);
  // Zero-initialised, so an operation left unset is a null pointer, which a module can test for.
  // The table lives on the stack and is valid only during the call.
  GameModuleHost host{};
  host.version = BINGO_MODULE_API_VERSION;
  host.context = &manager;
  host.log = &Log;
  host.launchSwitch = &LaunchSwitch;
  host.loadLaunchConfig = &LoadLaunchConfig;
  host.setShowPromotion = &SetShowPromotion;
  return entry(&host) == 0;
}

bool RunBootModule(const std::shared_ptr<Platform::CodeModule>& module, const std::string& startScene) {
  const auto entry = EntryOf<BootEntry>(module, BootClass, BootMain);
  BootHost host{};
  host.version = BINGO_MODULE_API_VERSION;
  host.log = &Log;
  host.openScene = &OpenScene;
  // Borrowed from the caller's string, so a module must not keep the pointer after returning.
  host.startScene = startScene.c_str();
  return entry(&host) == 0;
}

}  // namespace BINGO::ModuleHost
