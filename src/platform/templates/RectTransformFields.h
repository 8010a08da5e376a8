// The layout fields of a RectTransform ("rect" in a template), for the reader and the writer.
#pragma once

#include "platform/engine/Fields.h"
#include "platform/engine/RectTransform.h"

namespace Platform {

inline void RectTransformFields(RectTransform& t, FieldVisitor& v) {
  v.Field("anchorMin", t.anchorMin);
  v.Field("anchorMax", t.anchorMax);
  v.Field("pivot", t.pivot);
  v.Field("anchoredPosition", t.anchoredPosition);
  v.Field("sizeDelta", t.sizeDelta);
  v.Field("rotation", t.localRotation);
  v.Field("scale", t.localScale);
}

}  // namespace Platform
