// Code modules loaded from bundles, once per module key, and their entry points.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/ResetHooks.h"

namespace Platform {
class CodeModule;
}

namespace Rez2 {

// Exported entry points are public and static; a lookup without both finds nothing.
enum BindingFlags : unsigned { Default = 0, Instance = 4, Static = 8, Public = 16, NonPublic = 32 };

class ABTools {
 public:
  static std::map<std::string, std::shared_ptr<Platform::CodeModule>>& dllDic();

  // Loads the module once; errors are logged, not raised.
  static void LoadAssembly(const std::string& dllName, const std::string& abName);
  // The loaded module, loading it first; errors are raised (Rez2Error).
  static std::shared_ptr<Platform::CodeModule> GetAssembly(const std::string& dllName, const std::string& abName);

  // Entry point `methodInfo` of class `className` in module `assemblyName` of the bundle "_dll".
  static void* GetMethodInfo(const std::string& methodInfo, const std::string& className,
                             const std::string& assemblyName, unsigned bindingFlags);
  // Entry point of a given class; raises Rez2Error when it is missing.
  static void* GetMethodInfo(const std::string& methodInfo, const struct Rez2ModuleClass& classType,
                             unsigned bindingFlags);
  // Entry point of a class found by name among every loaded module; null when none has it.
  static void* GetMethodInfo(const std::string& methodInfo, const std::string& className, unsigned bindingFlags);

 private:
  // Forgets the loaded modules' entries (on Application::Reset()).
  static void ResetStatics() { dllDic().clear(); }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace Rez2
