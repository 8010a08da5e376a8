// Notes the round on the game screen in the round history: its seed, fingerprint and tables,
// the balls called and the cards dealt.
#pragma once

#include "core/save/RoundHistory.h"

namespace BINGO {

class GameHelper;

namespace RoundRecord {

// What the check shows for the round being played on `hub`.
RoundEntry Describe(const GameHelper& hub, bool tutorial, bool left);
// Adds it to the saved history (saved at the next checkpoint). Nothing without a round.
void Note(const GameHelper& hub, bool tutorial, bool left);

}  // namespace RoundRecord
}  // namespace BINGO
