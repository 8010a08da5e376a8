/*
 * Converts prize pieces between float and text, retrying a failed read with a decimal comma before
 * giving up with a warning and 0.
 */
#include "core/save/PrizePieces.h"

#include <string>

#include "basics/text/NumberFormat.h"
#include "platform/system/Log.h"
#include "tables/TableText.h"

namespace BINGO::PrizePieces {

float Parse(std::string_view text) {
  if (auto v = TryParseFloat(text)) return *v;
  std::string comma(text);
  if (comma.find('.') == std::string::npos) {
    const auto at = comma.find(',');
    // Only a single comma with no point is taken as decimal: "1,5" is retried as "1.5", while
    // "1,2,3" is not retried.
    if (at != std::string::npos && comma.find(',', at + 1) == std::string::npos) {
      comma[at] = '.';
      if (auto v = TryParseFloat(comma)) return *v;
    }
  }
  Platform::Log::Warn("prize pieces: \"{}\" is not a number and reads as 0", std::string(text));
  return 0;
}

std::string Text(float value) { return NumberFormat::Shortest(value); }

}  // namespace BINGO::PrizePieces
