/*
 * Loads shared objects from bytes in memory and registers them by key. Load checks the image,
 * writes it to an anonymous memory file and gives dlopen that file's path under /proc/self/fd, so
 * no file on disk is needed. One mutex guards both the module registry and the set of metadata
 * names. A reset empties both but parks the modules in a static list, which keeps their
 * descriptors open.
 */
#include "platform/modules/CodeModule.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <vector>

#include "platform/engine/ResetHooks.h"

#include "platform/modules/SharedObjectCheck.h"

namespace Platform {
namespace {

// A function-local static is built on first use, so it is ready even for callers that run during
// static initialisation.
std::mutex& RegistryMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, std::shared_ptr<CodeModule>>& Registry() {
  static std::map<std::string, std::shared_ptr<CodeModule>> modules;
  return modules;
}

// Metadata names checked so far.
std::set<std::string>& LoadedMetadata() {
  static std::set<std::string> names;
  return names;
}

// A reset forgets the keys and metadata names: loading again maps the module anew. The
// forgotten modules keep their descriptors: the dynamic loader knows a mapped file by its
// path, and a reused descriptor number would hand the old code back for new bytes.
void ForgetLoaded() {
  static std::vector<std::shared_ptr<CodeModule>> forgotten;
  std::lock_guard lock(RegistryMutex());
  for (auto& [key, module] : Registry()) forgotten.push_back(std::move(module));
  Registry().clear();
  LoadedMetadata().clear();
}
// Exists for its side effect: the hook is registered when static objects are initialised.
const bool resetHooked = ResetHooks::Add(&ForgetLoaded);

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked: if 4 of 10 are taken, the next round writes 6 from
    // position 4.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::shared_ptr<CodeModule> CodeModule::Load(const std::string& key, std::span<const std::uint8_t> bytes) {
  // Held through the whole load, so two threads asking for one key cannot both map it.
  std::lock_guard lock(RegistryMutex());
  if (auto it = Registry().find(key); it != Registry().end()) return it->second;
  if (bytes.empty()) throw ModuleError("code module " + key + ": no bytes");
  if (const std::string why = CheckSharedObject(bytes); !why.empty())
    throw ModuleError("code module " + key + " is damaged: " + why);
  const int fd = ::memfd_create(("module-" + key).c_str(), MFD_CLOEXEC);
  if (fd < 0) throw ModuleError("code module " + key + ": memfd_create failed");
  if (!WriteAll(fd, bytes)) {
    ::close(fd);
    throw ModuleError("code module " + key + ": cannot write its bytes");
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  // RTLD_NOW makes an unresolved symbol fail here instead of at a later call; RTLD_LOCAL keeps the
  // module's symbols out of the lookups of libraries loaded afterwards.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    ::close(fd);
    throw ModuleError("code module " + key + ": " + (why ? why : "dlopen failed"));
  }
  // The constructor is private, which std::make_shared could not reach.
  auto module = std::shared_ptr<CodeModule>(new CodeModule());
  module->key_ = key;
  module->handle_ = handle;
  module->fd_ = fd;
  Registry().emplace(key, module);
  return module;
}

std::shared_ptr<CodeModule> CodeModule::Find(const std::string& key) {
  std::lock_guard lock(RegistryMutex());
  auto it = Registry().find(key);
  return it == Registry().end() ? nullptr : it->second;
}

CodeModule::~CodeModule() {
  // Loaded code stays mapped for the life of the process; only the descriptor is released.
  if (fd_ >= 0) ::close(fd_);
}

// Clears older error text first, so that dlerror after a null result refers to this lookup.
void* CodeModule::Symbol(const std::string& name) const {
  ::dlerror();
  return ::dlsym(handle_, name.c_str());
}

MetadataResult LoadMetadataForAOTAssembly(const std::string& name, std::span<const std::uint8_t> bytes,
                                          MetadataMode /*mode*/) {
  if (bytes.empty()) return MetadataResult::EMPTY_IMAGE;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  constexpr std::string_view kMagic = "REZ2-METADATA 1";
  if (text.substr(0, kMagic.size()) != kMagic) return MetadataResult::BAD_IMAGE;
  const std::string_view rest = text.substr(kMagic.size());
  // The magic must fill its line: "REZ2-METADATA 10" has the right prefix but leaves "0" and is
  // rejected.
  if (!rest.empty() && rest.front() != '\n' && rest.front() != '\r') return MetadataResult::BAD_IMAGE;
  std::lock_guard lock(RegistryMutex());
  // The name is recorded only after the bytes pass, so a bad image does not use it up.
  if (!LoadedMetadata().insert(name).second) return MetadataResult::ALREADY_LOADED;
  return MetadataResult::OK;
}

const char* MetadataModeName(MetadataMode mode) {
  return mode == MetadataMode::SuperSet ? "SuperSet" : "Consistent";
}

const char* MetadataResultName(MetadataResult result) {
  switch (result) {
    case MetadataResult::OK: return "OK";
    case MetadataResult::EMPTY_IMAGE: return "EMPTY_IMAGE";
    case MetadataResult::BAD_IMAGE: return "BAD_IMAGE";
    case MetadataResult::ALREADY_LOADED: return "ALREADY_LOADED";
  }
  return "UNKNOWN";
}

}  // namespace Platform
