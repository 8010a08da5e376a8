// The day strip: a row of day cells; days before today show claimed, today shows selected.
// Following the sign-in record, today is the player's sign-in day (the day claimed next).
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace V_Module {

class DailyItem;

class DailyBonus : public Platform::Behaviour {
 public:
  static constexpr int kFixedToday = 3;

  std::vector<Platform::Ptr<DailyItem>> dailyItems;
  bool mFollowSignIn = false;  // false: today is kFixedToday

  // The day marked as today: the sign-in day when following it, else kFixedToday.
  int Today() const;
  void MarkToday(int today);

  std::string_view TypeName() const override { return "DailyBonus"; }
  void Fields(Platform::FieldVisitor& v) override;
  void Start() override;
  void OnEnable() override;

 private:
  bool started_ = false;
};

}  // namespace V_Module
