// The launch component: supplements the metadata of the system modules and loads the
// packaged code module from the read-only application data.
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

  std::string_view TypeName() const override { return "Rez2LoadDll"; }
  void Start() override { StartGame(); }

  // Raises Rez2Error when the packaged module is missing or does not load.
  void StartGame();
  void LoadMetadataForAOTAssemblies();

  // The packaged module once loaded.
  const std::shared_ptr<Platform::CodeModule>& bootModule() const { return bootModule_; }

 private:
  std::shared_ptr<Platform::CodeModule> bootModule_;
};

}  // namespace Rez2
