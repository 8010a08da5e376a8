/*
 * Exposes the icon reference to field visitors under its own name.
 */
#include "core/FlyItem.h"

#include "platform/engine/Fields.h"

namespace BINGO {

void FlyItem::Fields(Platform::FieldVisitor& v) { v.Field("mIcon", mIcon); }

}  // namespace BINGO
