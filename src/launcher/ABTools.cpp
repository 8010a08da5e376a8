/*
 * Caches code modules in one static map and finds entry points in them. Modules enter the map
 * through LoadAssembly, which logs a failure, or GetAssembly, which raises it; both use the same
 * normalised key. The GetMethodInfo overloads then resolve a class and a method, either in a named
 * module, in a class already at hand, or across the modules loaded so far.
 */
#include "launcher/ABTools.h"

#include "launcher/Rez2Error.h"
#include "launcher/Rez2LoadAB2Tool.h"
#include "platform/modules/CodeModule.h"
#include "platform/system/Log.h"

namespace Rez2 {
namespace {

// Both bits are required: Public | Static (24) passes, Public alone (16) does not.
bool Searchable(unsigned flags) { return (flags & Public) && (flags & Static); }

}  // namespace

std::map<std::string, std::shared_ptr<Platform::CodeModule>>& ABTools::dllDic() {
  static std::map<std::string, std::shared_ptr<Platform::CodeModule>> dic;
  return dic;
}

void ABTools::LoadAssembly(const std::string& dllName, const std::string& abName) {
  const std::string key = Rez2LoadAB2Tool::ModuleKey(dllName);
  if (dllDic().contains(key)) return;
  try {
    dllDic()[key] = Rez2LoadAB2Tool::GetDll(dllName, abName);
  } catch (const std::exception& e) {
    // Leaves no null entry behind a failed load, so a later call tries again instead of finding
    // the key taken.
    dllDic().erase(key);
    Platform::Log::Error("LoadAssembly {} from {}: {}", dllName, abName, e.what());
  }
}

// The bundle name is not part of the key: once a module is cached, asking for it from another
// bundle returns the cached one. A load that throws stores nothing.
std::shared_ptr<Platform::CodeModule> ABTools::GetAssembly(const std::string& dllName, const std::string& abName) {
  const std::string key = Rez2LoadAB2Tool::ModuleKey(dllName);
  if (auto it = dllDic().find(key); it != dllDic().end()) return it->second;
  auto module = Rez2LoadAB2Tool::GetDll(dllName, abName);
  dllDic()[key] = module;
  return module;
}

void* ABTools::GetMethodInfo(const std::string& methodInfo, const std::string& className,
                             const std::string& assemblyName, unsigned bindingFlags) {
  auto cls = Rez2LoadAB2Tool::GetDll2Class(className, GetAssembly(assemblyName, "_dll"));
  if (!cls) throw Rez2Error("module " + assemblyName + " has no class " + className);
  return GetMethodInfo(methodInfo, *cls, bindingFlags);
}

// Flags without both bits raise the same error as a method that does not exist.
void* ABTools::GetMethodInfo(const std::string& methodInfo, const Rez2ModuleClass& classType, unsigned bindingFlags) {
  void* method = Searchable(bindingFlags) ? classType.Method(methodInfo) : nullptr;
  if (!method) throw Rez2Error("class " + classType.name + " has no method " + methodInfo);
  return method;
}

// Searches in the map's key order and returns the first match. A class that lacks the method does
// not end the search; the next module is tried. Nothing is loaded here.
void* ABTools::GetMethodInfo(const std::string& methodInfo, const std::string& className, unsigned bindingFlags) {
  if (!Searchable(bindingFlags)) return nullptr;
  for (const auto& [key, module] : dllDic())
    if (auto cls = Rez2LoadAB2Tool::GetDll2Class(className, module))
      if (void* method = cls->Method(methodInfo)) return method;
  return nullptr;
}

}  // namespace Rez2
