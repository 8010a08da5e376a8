/*
 * Registers the label with the field visitor under its member name.
 */
#include "minigames/GameHalfWheelItem.h"

#include "platform/engine/Fields.h"
#include "platform/ui/Text.h"

namespace BINGO {

void GameHalfWheelItem::Fields(Platform::FieldVisitor& v) { v.Field("mMulti", mMulti); }

}  // namespace BINGO
