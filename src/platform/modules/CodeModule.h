// Code modules carried as bytes: shared objects loaded from memory, entry points by name.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

class ModuleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CodeModule {
 public:
  // Loads a shared object from its bytes under `key`. A key that is already loaded returns the
  // module loaded first, whatever the bytes, until Application::Reset() forgets the keys.
  // Throws ModuleError when the bytes are empty, fail the bounds check of SharedObjectCheck.h,
  // or do not load.
  static std::shared_ptr<CodeModule> Load(const std::string& key, std::span<const std::uint8_t> bytes);
  // The module loaded under `key`, or null.
  static std::shared_ptr<CodeModule> Find(const std::string& key);

  ~CodeModule();
  CodeModule(const CodeModule&) = delete;
  CodeModule& operator=(const CodeModule&) = delete;

  const std::string& key() const { return key_; }
  // The address of an exported symbol, or null when the module does not export it.
  void* Symbol(const std::string& name) const;
  template <class Fn>
  Fn* Function(const std::string& name) const {
    return reinterpret_cast<Fn*>(Symbol(name));
  }

 private:
  CodeModule() = default;
  std::string key_;
  void* handle_ = nullptr;
  int fd_ = -1;
};

// The stand-in for supplementing ahead-of-time metadata of system modules: it checks each
// metadata file and returns a result code. A metadata file is a text whose first line is
// "REZ2-METADATA 1", followed by one exported type name per line.
enum class MetadataMode { Consistent = 0, SuperSet = 1 };
enum class MetadataResult { OK = 0, EMPTY_IMAGE = 1, BAD_IMAGE = 2, ALREADY_LOADED = 3 };

MetadataResult LoadMetadataForAOTAssembly(const std::string& name, std::span<const std::uint8_t> bytes,
                                          MetadataMode mode);
const char* MetadataModeName(MetadataMode mode);
const char* MetadataResultName(MetadataResult result);

}  // namespace Platform
