// One cell of a scratch card: the icon of its kind and its amount, under the cover.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "tables/ScratchConfig.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace BINGO {

class ScratchItem : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Image> m_IconImage;
  Platform::Ptr<Platform::Text> m_CountText;
  ScratchRewardConfigData data;

  static constexpr float kIconBox = 220;

  void SetItem(const ScratchRewardConfigData& cell);
  // Coins as "1,200", every other kind as cash text of the amount in cents ("$2.40").
  static std::string CountText(const ScratchRewardConfigData& cell);

  std::string_view TypeName() const override { return "ScratchItem"; }
  void Fields(Platform::FieldVisitor& v) override;
};

}  // namespace BINGO
