// A base for widgets: Init runs once when the widget is created, and the widget can show or
// hide its own object.
#pragma once

#include "platform/engine/Behaviour.h"

namespace V_Module {

class EasyWidget : public Platform::Behaviour {
 public:
  bool IsActive() const;
  void SetActive(bool active);

  // Derived widgets that override Awake call the base first.
  void Awake() override { Init(); }

 protected:
  virtual void Init() {}
};

}  // namespace V_Module
