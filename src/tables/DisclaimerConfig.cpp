/*
 * Reads the start time as text and parses it again on each query to compare it with the clock.
 */
#include "tables/DisclaimerConfig.h"

#include "platform/system/Clock.h"
#include "tables/TableDiagnostics.h"

namespace BINGO {

void DisclaimerConfig::LoadBuiltin(const Builtin::Json& json) {
  startTime = Builtin::String(json, "startTime");
}

bool DisclaimerConfig::GetIsShowDisclaimer() const {
  Platform::DateTime start;
  if (!Platform::DateTime::TryParse(startTime, start)) {
    TableDiagnostics::Error("[DisclaimerConfig]startTime is not a date-time: " + startTime);
    return true;
  }
  // The end is exclusive: a start of 1 March 08:00 gives false from 11 March 08:00 on.
  return Platform::Clock::Now() < start.AddDays(10);
}

}  // namespace BINGO
