// One cell of the day strip: "DAY n", the day's icon and count from the day table, a claimed
// mark for days gone and a select mark for today.
#pragma once

#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace BINGO {
class DailyItemConfig;
}

namespace V_Module {

class DailyItem : public Platform::Behaviour {
 public:
  int DayIndex = 1;
  Platform::Ptr<Platform::Text> mDay;
  Platform::Ptr<Platform::Image> mIcon;
  Platform::Vector2 mIconSize{0, 0};  // a 0 follows the icon's aspect; both 0 keep its native size
  Platform::Ptr<Platform::Text> mCount;
  Platform::Ptr<Platform::GameObject> mClaimed;
  Platform::Ptr<Platform::GameObject> mSelect;
  // The day table; null reads the live table holder's.
  const BINGO::DailyItemConfig* mDailyItemConfig = nullptr;

  // The icon's size for an icon of `native` size fitted to `target`.
  static Platform::Vector2 FitIconSize(Platform::Vector2 native, Platform::Vector2 target);

  // Shows this cell's row of the day table; false (with an error logged) when it has none.
  bool Refresh();
  void SetMarks(bool claimed, bool select);
  bool IsClaimed() const;
  bool IsSelect() const;

  std::string_view TypeName() const override { return "DailyItem"; }
  void Fields(Platform::FieldVisitor& v) override;
  void OnEnable() override;

 private:
  const BINGO::DailyItemConfig* Table() const;
};

}  // namespace V_Module
