// Writes an object tree back to the layout-template form that Instantiate reads.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/templates/TemplateJson.h"

namespace Platform {

// Every object, component and field below `root`; references as paths from `root`. Nested
// templates are written out in full. Rect keys at their defaults are left out.
TemplateJson WriteTemplate(GameObject& root);

}  // namespace Platform
