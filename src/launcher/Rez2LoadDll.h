// The launch component: supplements the metadata of the system modules and loads the
// packaged code module from the read-only application data, once its bytes match the
// SHA-256 digest packed beside it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace Platform {
class CodeModule;
}

namespace Rez2 {

class Rez2LoadDll : public Platform::Behaviour {
 public:
  // Files in the read-only data, each read as its name + ".bytes".
  std::vector<std::string> metadataModules = {"runtime.meta", "collections.meta", "text.meta"};
  std::string packagedModule = "Boot.dll";
  // The digest file: packagedModule + this suffix, the module's SHA-256 in hexadecimal.
  static constexpr const char* DigestSuffix = ".sha256";

  std::string_view TypeName() const override { return "Rez2LoadDll"; }
  // StartGame; an error stops the launch and is kept in error() (the launch scene reports it).
  void Start() override;

  // Raises Rez2Error when the packaged module is missing, damaged or does not load. Can be
  // called again after a failure.
  void StartGame();
  void LoadMetadataForAOTAssemblies();

  // The packaged module once loaded.
  const std::shared_ptr<Platform::CodeModule>& bootModule() const { return bootModule_; }
  // Why the last StartGame failed; empty after a success.
  const std::string& error() const { return error_; }

 private:
  std::shared_ptr<Platform::CodeModule> bootModule_;
  std::string error_;
};

}  // namespace Rez2
