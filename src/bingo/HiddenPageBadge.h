// On a 4-card round, a badge by the pair switch counts the called numbers that wait to be
// daubed on the pair out of view; it hides when there are none or the round has fewer cards.
#pragma once

#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace BINGO {

class BingoBoardsCtrl;

class HiddenPageBadge : public Platform::Behaviour {
 public:
  Platform::Ptr<BingoBoardsCtrl> mBoards;
  Platform::Ptr<Platform::GameObject> mBadge;
  Platform::Ptr<Platform::Text> mCount;

  // Called numbers not yet daubed on the pair out of view (0 outside 4-card rounds).
  int Waiting() const;
  void Update() override;

  std::string_view TypeName() const override { return "HiddenPageBadge"; }
  void Fields(Platform::FieldVisitor& v) override;
};

}  // namespace BINGO
