// Makes the content of cached bundles usable by the engine: templates of a bundle become
// scene objects, and a loaded bundle's sprites and templates are found by resource name.
#pragma once

#include <string>

namespace BINGO::BundleResources {

// Lets the launcher create scene objects from bundle templates (safe to call again).
void RegisterTemplateInstantiator();
// Adds the cached bundle (stored name) to the bundles the resource loader searches first.
// False, with a log line, when it cannot be read or deciphered.
bool Publish(const std::string& storedName);

}  // namespace BINGO::BundleResources
