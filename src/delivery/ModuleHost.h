// The operations the program offers its code modules (see modules/ModuleApi.h), and the
// calls of their entry points.
#pragma once

#include <memory>
#include <string>

namespace Platform {
class CodeModule;
}

namespace BINGO {

class DownloadManager;

namespace ModuleHost {

// The class every code module of the code bundle exports, and its entry point.
inline constexpr const char* GameModuleClass = "GameModule";
inline constexpr const char* GameModuleInit = "Init";
// The packaged boot module's class and entry point.
inline constexpr const char* BootClass = "Boot";
inline constexpr const char* BootMain = "Main";

// Calls GameModule_Init of a loaded module with the loading sequence's operations. Throws
// Rez2::Rez2Error when the module lacks it; false when it reports a failure.
bool RunGameModule(const std::shared_ptr<Platform::CodeModule>& module, DownloadManager& manager);
// Calls Boot_Main of the packaged module, which opens `startScene`. Throws Rez2::Rez2Error
// when the module lacks it; false when it reports a failure.
bool RunBootModule(const std::shared_ptr<Platform::CodeModule>& module, const std::string& startScene);

}  // namespace ModuleHost
}  // namespace BINGO
