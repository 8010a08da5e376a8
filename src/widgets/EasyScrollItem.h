// One tappable item of a selectable list, with its selection mark.
#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace V_Module {

class EasyScroll;

class EasyScrollItem : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::GameObject> mSelect;
  Platform::Ptr<Platform::Button> mClickButton;
  Platform::Ptr<EasyScroll> mEasyScroll;
  std::function<void()> OnClickItem;
  int ItemIndex = -1;  // set by the layout, or by the list in its order

  bool IsSelected() const { return selected_; }
  void SetSelected(bool selected);
  void OnClick();

  std::string_view TypeName() const override { return "EasyScrollItem"; }
  void Fields(Platform::FieldVisitor& v) override;
  void Awake() override;

 private:
  bool selected_ = false;
};

}  // namespace V_Module
