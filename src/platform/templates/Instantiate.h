// Builds an object tree from a layout template.
//
//   { "name": "Home", "active": true, "tag": "Untagged",
//     "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
//     "components": [ { "component": "HomePanel", "mPlayButton": "Bottom/Play" } ],
//     "children": [ { "name": "Bottom", "children": [ { "template": "PlayButton", "name": "Play" } ] } ] }
//
// Components are created by type name (ComponentRegistry) and their fields read through
// Component::Fields; "enabled" sets a behaviour's flag. References are paths from the root of
// the template they are written in ("." is the root). A "template" node builds that template
// in its place, then applies its own name, active, tag, rect keys, "overrides" (field values
// for components inside it: {"path": "Label", "component": "Text", "text": "Go"}) and extra
// components and children. The tree is built in the staging area and moved to its parent when complete, so
// Awake and OnEnable run once, on the whole tree.
#pragma once

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/templates/LayoutTemplate.h"

namespace Platform {

// The root of the new tree under `parent` (null: a root of the active scene). On a bad
// reference, unknown component type or field, or a wrong value type: null, one error naming
// the file and the JSON path, and nothing left in the scene.
GameObject* Instantiate(const LayoutTemplate& layout, GameObject* parent = nullptr);
GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr);

// The component T of the new root, or null (the tree is destroyed when T is missing).
template <class T>
T* InstantiateAs(std::string_view templateName, GameObject* parent = nullptr) {
  GameObject* root = Instantiate(templateName, parent);
  if (!root) return nullptr;
  if (T* t = root->GetComponent<T>()) return t;
  Destroy(root);
  return nullptr;
}

}  // namespace Platform
