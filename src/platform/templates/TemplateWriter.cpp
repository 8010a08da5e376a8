/*
 * Walks an object tree depth first and builds one JSON node per object, leaving out what is at its
 * default and what is about to be destroyed. Rect and component fields both go through
 * JsonFieldWriter, which gets the same root at every depth so that reference paths all start from
 * one place.
 */
#include "platform/templates/TemplateWriter.h"

#include "platform/engine/Behaviour.h"
#include "platform/templates/JsonFieldWriter.h"
#include "platform/templates/RectTransformFields.h"

namespace Platform {

namespace {

TemplateJson WriteNode(GameObject& obj, const GameObject* root) {
  TemplateJson node = TemplateJson::object();
  node["name"] = obj.name();
  if (!obj.activeSelf()) node["active"] = false;
  if (obj.tag != "Untagged") node["tag"] = obj.tag;

  TemplateJson rect = TemplateJson::object(), defaults = TemplateJson::object();
  JsonFieldWriter rectWriter(rect, root);
  RectTransformFields(obj.transform(), rectWriter);
  // An untouched RectTransform is written by the same field list, so defaults are compared in
  // their JSON form and need no second table here.
  RectTransform fresh(nullptr);
  JsonFieldWriter defaultWriter(defaults, root);
  RectTransformFields(fresh, defaultWriter);
  // Loops over the defaults while erasing from rect, so the iterator in use is never invalidated.
  for (auto it = defaults.begin(); it != defaults.end(); ++it)
    if (rect[it.key()] == it.value()) rect.erase(it.key());
  if (!rect.empty()) node["rect"] = std::move(rect);

  TemplateJson components = TemplateJson::array();
  for (auto& c : obj.components()) {
    if (c->IsDestroyPending()) continue;
    TemplateJson entry = TemplateJson::object();
    // Set before the fields so that it comes first in the output, as the JSON type keeps insertion
    // order.
    entry["component"] = std::string(c->TypeName());
    // Only a Behaviour has an enabled flag, and only a disabled one is recorded.
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->enabled()) entry["enabled"] = false;
    JsonFieldWriter writer(entry, root);
    c->Fields(writer);
    components.push_back(std::move(entry));
  }
  if (!components.empty()) node["components"] = std::move(components);

  TemplateJson children = TemplateJson::array();
  for (int i = 0; i < obj.childCount(); ++i) {
    GameObject* child = obj.GetChild(i);
    if (!child->IsDestroyPending()) children.push_back(WriteNode(*child, root));
  }
  if (!children.empty()) node["children"] = std::move(children);
  return node;
}

}  // namespace

TemplateJson WriteTemplate(GameObject& root) { return WriteNode(root, &root); }

}  // namespace Platform
