/*
 * Expands the name list into one static array, so the returned span stays valid after the call.
 */
#include "screens/panels/PanelName.h"

namespace BINGO::PanelName {

std::span<const std::string_view> GetPanelNames() {
#define BINGO_PANEL_NAME_ENTRY(name) name,
  static constexpr std::string_view names[] = {BINGO_PANEL_NAMES(BINGO_PANEL_NAME_ENTRY)};
#undef BINGO_PANEL_NAME_ENTRY
  return names;
}

}  // namespace BINGO::PanelName
