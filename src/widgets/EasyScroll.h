// A scroll area whose items can be tapped to become the one selected item.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class GameObject;
class ScrollRect;
}  // namespace Platform

namespace V_Module {

class EasyScrollItem;

enum class ScrollType : int { Horizontal = 0, Vertical = 1, Both = 2 };

class EasyScroll : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::ScrollRect> mScrollRect;
  ScrollType mScrollType = ScrollType::Vertical;
  Platform::Ptr<Platform::GameObject> mHorizontalContent;
  Platform::Ptr<Platform::GameObject> mVerticalContent;
  Platform::Ptr<Platform::GameObject> mBothContent;
  std::vector<Platform::Ptr<EasyScrollItem>> mEasyScrollItems;
  std::function<void(int)> onItemIndexChanged;

  int CurrentItemIndex() const { return currentItemIndex_; }
  // Selects the item carrying `index`: every mark hidden, that item's shown. An index that no
  // item carries changes nothing; returns whether an item carries it.
  bool SetCurrentItemIndex(int index);
  // An item was tapped: selects it, then the change callback (only for an item that exists).
  void OnItemIndexChanged(int index);
  EasyScrollItem* ItemAt(int index) const;

  std::string_view TypeName() const override { return "EasyScroll"; }
  void Fields(Platform::FieldVisitor& v) override;
  void Awake() override;

 private:
  int currentItemIndex_ = -1;
};

}  // namespace V_Module
