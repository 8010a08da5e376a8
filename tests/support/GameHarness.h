// The start that every game test and benchmark shares: a fresh engine (Application::Reset,
// which also returns every static holder to its first value through its reset hook), headless,
// with the engine's component types and asset loaders, and assets read from `assets` when
// given. A fixture adds its own libraries' registrations (Register<Lib>Components) after it.
#pragma once

#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/registration/EngineRegistration.h"
#include "platform/resources/Resources.h"

namespace TestSupport {

inline void StartEngine(const std::filesystem::path& assets = {}) {
  Platform::Application::Reset();
  Platform::Application::SetHeadless(true);
  Platform::Resources::Reset();
  Platform::RegisterEngineComponents();
  Platform::RegisterEngineLoaders();
  if (!assets.empty()) Platform::Resources::SetFolder(assets);
}

// The scene and every static holder go, and the loaded assets with their folder.
inline void StopEngine() {
  Platform::Application::Reset();
  Platform::Resources::Reset();
}

}  // namespace TestSupport
