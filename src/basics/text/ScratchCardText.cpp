/*
 * Prints the stored integer by exact decimal scaling, so 1250 becomes "12.50".
 */
#include "basics/text/ScratchCardText.h"

#include "basics/text/NumberFormat.h"

namespace BINGO::ScratchCardText {

std::string Cards(int64_t hundredths) { return NumberFormat::GroupedScaled(hundredths, 2, 2); }

}  // namespace BINGO::ScratchCardText
