/*
 * Finds a template in a bundle, parses it once and keeps the result for later calls. GetTemplate
 * turns the logical bundle name into the stored one, loads the asset and looks it up in a cache
 * shared by all callers. ShowPanle builds on it and turns exceptions into a log line and a null
 * result, while GetTemplate lets them through.
 */
#include "delivery/ABTools.h"

#include <map>

#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2Error.h"
#include "launcher/Rez2LoadAB2Tool.h"
#include "platform/engine/ResetHooks.h"
#include "platform/system/Log.h"
#include "platform/templates/LayoutTemplate.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

namespace {

// Parsed once per asset (the key keeps the asset alive, so its address is not reused).
using ParsedTemplates = std::map<std::shared_ptr<const Rez2::Rez2Asset>, std::shared_ptr<const Platform::LayoutTemplate>>;
// The function-local static is built on first use, so it exists even when reached during static
// initialisation.
ParsedTemplates& Parsed() {
  static ParsedTemplates parsed;
  return parsed;
}
// A caller that still holds a template keeps it alive through its own shared_ptr.
void ForgetParsed() { Parsed().clear(); }
const bool resetHooked = Platform::ResetHooks::Add(&ForgetParsed);

}  // namespace

std::shared_ptr<const Platform::LayoutTemplate> ABTools::GetTemplate(const std::string& pfName, const std::string& abName) {
  auto& parsed = Parsed();
  const auto asset = Rez2::Rez2LoadAB2Tool::GetTemplatesFile(pfName, Rez2::Rez2AESTool::GetHXFileName(abName));
  // Inserts an empty entry for a new asset; the reference stays valid until that entry is erased.
  auto& layout = parsed[asset];
  if (!layout) {
    try {
      layout = Platform::LayoutTemplate::Parse(asset->text(), abName + "/" + asset->entry,
                                               Platform::LayoutTemplate::ResourceName(pfName));
    } catch (const std::exception& e) {
      // Removes the empty entry, so a failed parse leaves nothing in the cache.
      parsed.erase(asset);
      throw Rez2::Rez2Error("template " + pfName + " of bundle " + abName + ": " + e.what());
    }
  }
  return layout;
}

Panel* ABTools::ShowPanle(const std::string& pfName, const std::string& abName) {
  try {
    Panel* panel = PanelManager::ShowPanel(*GetTemplate(pfName, abName));
    if (!panel) Platform::Log::Error("screen {} of bundle {} could not be shown", pfName, abName);
    return panel;
  } catch (const std::exception& e) {
    Platform::Log::Error("screen {} of bundle {}: {}", pfName, abName, e.what());
    return nullptr;
  }
}

}  // namespace BINGO
