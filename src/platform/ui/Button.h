// A clickable control: onClick listeners run when a press is released over it.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Platform {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Button() { MarkKind(ComponentKind::Button); }
  std::string_view TypeName() const override { return "Button"; }

  UIEvent<> onClick;
  void OnPointerClick(PointerEventData& e) override;
};

template <>
struct KindOf<Button> {
  static constexpr uint16_t value = static_cast<uint16_t>(ComponentKind::Button);
};

}  // namespace Platform
