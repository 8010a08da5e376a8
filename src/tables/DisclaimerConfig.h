// The ten-day window in which new players see the disclaimer.
#pragma once

#include <string>

#include "tables/Table.h"

namespace BINGO {

class DisclaimerConfig : public Table {
 public:
  std::string startTime;  // a local date-time text

  void LoadBuiltin(const Builtin::Json& json) override;
  // True while now is earlier than startTime plus ten days. A start time that does not
  // read as a date-time is reported and keeps the disclaimer shown.
  bool GetIsShowDisclaimer() const;
};

}  // namespace BINGO
