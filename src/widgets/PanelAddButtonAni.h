// Gives every button below it the press feedback (SimpleButtonAni): 0.5 s after each show, and
// again every 0.5 s while shown, so buttons made later (list items, cards) get it too.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace V_Module {

class PanelAddButtonAni : public Platform::Behaviour {
 public:
  float mInterval = 0.5f;  // seconds from a show to the first pass, and between passes

  // One pass: the buttons below (inactive ones too) that have no feedback yet get it. Returns
  // how many did.
  int Install();

  void OnEnable() override;
  std::string_view TypeName() const override { return "PanelAddButtonAni"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  Platform::Routine Watch();
  std::optional<uint64_t> installedAt_;  // the hierarchy version after the last pass
};

}  // namespace V_Module
