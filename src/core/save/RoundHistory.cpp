/*
 * Keeps the list of played rounds within its limit and looks rounds up by number.
 */
#include "core/save/RoundHistory.h"

namespace BINGO {

void RoundHistory::Add(RoundEntry entry) {
  rounds.push_back(std::move(entry));
  // With 51 entries the first one goes; a longer loaded list is also cut to 50.
  if (rounds.size() > kKept) rounds.erase(rounds.begin(), rounds.end() - kKept);
}

const RoundEntry* RoundHistory::Find(int round) const {
  // The search runs from the newest, so a repeated round number gives the latest entry. A later
  // Add can invalidate the returned pointer.
  for (auto it = rounds.rbegin(); it != rounds.rend(); ++it)
    if (it->round == round) return &*it;
  return nullptr;
}

}  // namespace BINGO
