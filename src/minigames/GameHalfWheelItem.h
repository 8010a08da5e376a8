// The multiplier label on a half-wheel segment.
#pragma once

#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Text;
}

namespace BINGO {

class GameHalfWheelItem : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Text> mMulti;

  std::string_view TypeName() const override { return "GameHalfWheelItem"; }
  void Fields(Platform::FieldVisitor& v) override;
};

}  // namespace BINGO
