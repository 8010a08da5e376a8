/*
 * Turns a parsed template into a live object tree, walking the JSON depth first: a node that names
 * a template is first built from that template, then its own keys are applied on top. One Build
 * value travels through the recursion, collecting object references and the templates currently
 * open. References are bound after the walk, and the finished tree is then moved from an inactive
 * holder to its parent. Faults in the template travel as TemplateError to Instantiate, which logs
 * them and discards the tree.
 */
#include "platform/templates/Instantiate.h"

#include <algorithm>
#include <set>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Diagnostics.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/JsonFieldReader.h"
#include "platform/templates/RectTransformFields.h"

namespace Platform {

namespace {

constexpr size_t kMaxNesting = 32;

// State of one Instantiate call. The pending list keeps growing across nested templates, because a
// reference may name an object that is built later.
struct Build {
  std::vector<PendingReference> pending;
  std::vector<std::string> stack;  // sources of the templates being built, for cycles
};

const std::set<std::string> kNodeKeys{"name",     "active",  "tag",     "rect",
                                      "components", "children", "template", "overrides"};

const TemplateJson* Member(const TemplateJson& node, const char* key) {
  auto it = node.find(key);
  return it == node.end() ? nullptr : &*it;
}

// "Panels/Home" gives "Home"; a name without a slash is returned whole.
std::string ShortName(const std::string& resourceName) {
  const size_t slash = resourceName.rfind('/');
  return slash == std::string::npos ? resourceName : resourceName.substr(slash + 1);
}

// Declared ahead because ApplyNode calls it for children and it calls ApplyNode in turn.
void BuildNode(GameObject* obj, const TemplateJson& node, const std::string& source, const std::string& pointer,
               GameObject* root, Build& build);

void ApplyComponents(GameObject* obj, const TemplateJson& list, const std::string& source, const std::string& pointer,
                     GameObject* root, Build& build) {
  if (!list.is_array()) throw TemplateError(source, pointer, "expected a list of components");
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string at = PointerAppend(pointer, i);
    const TemplateJson& entry = list[i];
    if (!entry.is_object()) throw TemplateError(source, at, "expected a component object");
    const TemplateJson* type = Member(entry, "component");
    if (!type || !type->is_string()) throw TemplateError(source, at, "a component needs a \"component\" type name");
    const std::string& typeName = type->get_ref<const std::string&>();
    auto component = ComponentRegistry::Create(typeName);
    if (!component) throw TemplateError(source, PointerAppend(at, "component"), "unknown component type \"" + typeName + "\"");
    Component* c = obj->AddComponent(std::move(component));
    // One reader per entry, since it records which keys of that object were asked for; all readers
    // add to the same pending list.
    JsonFieldReader reader(entry, source, at, root, build.pending);
    c->Fields(reader);
    if (const TemplateJson* enabled = Member(entry, "enabled")) {
      auto* b = dynamic_cast<Behaviour*>(c);
      if (!b) throw TemplateError(source, PointerAppend(at, "enabled"), typeName + " cannot be disabled");
      if (!enabled->is_boolean()) throw TemplateError(source, PointerAppend(at, "enabled"), "expected true or false");
      b->SetEnabled(enabled->get<bool>());
    }
    // Must follow Fields: the known keys are those the component asked for, plus the two handled
    // here.
    reader.CheckNoUnknownKeys({"component", "enabled"}, typeName);
  }
}

// Field values for components inside a nested template: [{"path": "Number", "component": "Text", "text": "7"}].
void ApplyOverrides(GameObject* obj, const TemplateJson& list, const std::string& source, const std::string& pointer,
                    GameObject* root, Build& build) {
  if (!list.is_array()) throw TemplateError(source, pointer, "expected a list of overrides");
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string at = PointerAppend(pointer, i);
    const TemplateJson& entry = list[i];
    if (!entry.is_object()) throw TemplateError(source, at, "expected an override object");
    const TemplateJson* path = Member(entry, "path");
    const TemplateJson* type = Member(entry, "component");
    if (!path || !path->is_string()) throw TemplateError(source, at, "an override needs a \"path\"");
    if (!type || !type->is_string()) throw TemplateError(source, at, "an override needs a \"component\" type name");
    const std::string& p = path->get_ref<const std::string&>();
    // The path starts at obj, the root of the nested template, while references inside the entry
    // start at root, which belongs to the template the override is written in.
    GameObject* target = p == "." ? obj : obj->Find(p);
    if (!target) throw TemplateError(source, PointerAppend(at, "path"), "no object at path \"" + p + "\"");
    Component* component = nullptr;
    // The loop runs to the end, so with two components of the same type the last one gets the
    // fields.
    for (auto& c : target->components())
      if (c->TypeName() == type->get_ref<const std::string&>()) component = c.get();
    if (!component)
      throw TemplateError(source, PointerAppend(at, "component"),
                          "the object at path \"" + p + "\" has no " + type->get<std::string>());
    // A reference set here joins the pending list behind the nested template's own entry for that
    // field, so it is bound later and wins.
    JsonFieldReader reader(entry, source, at, root, build.pending);
    component->Fields(reader);
    // Unlike in a component entry, "enabled" is not exempt here and is refused unless the
    // component reads it as a field.
    reader.CheckNoUnknownKeys({"path", "component"}, type->get<std::string>());
  }
}

// Name, tag, active flag, rect, overrides, components and children of `node` onto `obj`.
void ApplyNode(GameObject* obj, const TemplateJson& node, const std::string& source, const std::string& pointer,
               GameObject* root, Build& build) {
  // Checked before this node's keys are applied, so that a misspelt key such as "childs" is an
  // error instead of being ignored.
  for (auto it = node.begin(); it != node.end(); ++it)
    if (!kNodeKeys.contains(it.key())) throw TemplateError(source, PointerAppend(pointer, it.key()), "unknown key");
  if (const TemplateJson* name = Member(node, "name")) {
    if (!name->is_string()) throw TemplateError(source, PointerAppend(pointer, "name"), "expected a string");
    obj->SetName(name->get<std::string>());
  }
  if (const TemplateJson* tag = Member(node, "tag")) {
    if (!tag->is_string()) throw TemplateError(source, PointerAppend(pointer, "tag"), "expected a string");
    obj->tag = tag->get<std::string>();
  }
  if (const TemplateJson* active = Member(node, "active")) {
    if (!active->is_boolean()) throw TemplateError(source, PointerAppend(pointer, "active"), "expected true or false");
    obj->SetActive(active->get<bool>());
  }
  if (const TemplateJson* rect = Member(node, "rect")) {
    const std::string at = PointerAppend(pointer, "rect");
    if (!rect->is_object()) throw TemplateError(source, at, "expected an object");
    JsonFieldReader reader(*rect, source, at, root, build.pending);
    RectTransformFields(obj->transform(), reader);
    reader.CheckNoUnknownKeys({}, "rect");
  }
  // Runs before components and children, so overrides reach only what the nested template built,
  // not what this node adds.
  if (const TemplateJson* overrides = Member(node, "overrides")) {
    if (!Member(node, "template"))
      throw TemplateError(source, PointerAppend(pointer, "overrides"), "overrides belong to a \"template\" node");
    ApplyOverrides(obj, *overrides, source, PointerAppend(pointer, "overrides"), root, build);
  }
  if (const TemplateJson* components = Member(node, "components"))
    ApplyComponents(obj, *components, source, PointerAppend(pointer, "components"), root, build);
  if (const TemplateJson* children = Member(node, "children")) {
    const std::string at = PointerAppend(pointer, "children");
    if (!children->is_array()) throw TemplateError(source, at, "expected a list of objects");
    for (size_t i = 0; i < children->size(); ++i) {
      GameObject* child = GameObject::Create("GameObject", obj);
      BuildNode(child, (*children)[i], source, PointerAppend(at, i), root, build);
    }
  }
}

// Builds the template `name` into `obj`, which becomes the root its references start from.
void BuildTemplate(GameObject* obj, const LayoutTemplate& layout, Build& build) {
  // Only templates still being built are on the stack, so A containing A through B is refused,
  // while the same template used twice side by side is accepted.
  if (std::find(build.stack.begin(), build.stack.end(), layout.source()) != build.stack.end())
    throw TemplateError(layout.source(), "", "the template contains itself");
  // The outermost template counts too: 32 may be open at once and the 33rd throws.
  if (build.stack.size() >= kMaxNesting) throw TemplateError(layout.source(), "", "templates nest too deep");
  build.stack.push_back(layout.source());
  // A default, which a "name" key in the template, or in the node that uses it, later replaces.
  obj->SetName(ShortName(layout.name()));
  BuildNode(obj, layout.json(), layout.source(), "", obj, build);
  build.stack.pop_back();
}

void BuildNode(GameObject* obj, const TemplateJson& node, const std::string& source, const std::string& pointer,
               GameObject* root, Build& build) {
  if (!node.is_object()) throw TemplateError(source, pointer, "expected an object");
  if (const TemplateJson* nested = Member(node, "template")) {
    const std::string at = PointerAppend(pointer, "template");
    if (!nested->is_string()) throw TemplateError(source, at, "expected a template name");
    auto layout = LayoutTemplate::Find(nested->get<std::string>());
    if (!layout) throw TemplateError(source, at, "no template named \"" + nested->get<std::string>() + "\"");
    BuildTemplate(obj, *layout, build);
  }
  // Applied second, so the node's own name, tag and active flag overwrite those of the nested
  // template, and the ones it omits keep the nested values. Here source and root are again those
  // of the outer template.
  ApplyNode(obj, node, source, pointer, root, build);
}

}  // namespace

GameObject* Instantiate(const LayoutTemplate& layout, GameObject* parent) {
  // Built under an inactive holder: the staging area, or for a root of the active scene a
  // holder of its own there (SetParent(null) keeps an object in its holder's scene).
  GameObject* holder = parent ? GameObject::StagingArea() : nullptr;
  if (!holder) {
    holder = GameObject::Create("[Instantiate]");
    // Switched off before obj exists, so that nothing built under it becomes active early.
    holder->SetActive(false);
  }
  GameObject* obj = GameObject::Create("GameObject", holder);
  // Whatever leaves early (a broken template, or an exception that is not the template's
  // fault) takes the unfinished tree and the holder of its own with it.
  const auto discard = [&] {
    DestroyImmediate(obj);
    if (!parent) DestroyImmediate(holder);
  };
  try {
    // Lives inside the try block, so the pending slots are gone before discard destroys the
    // components they were made for.
    Build build;
    BuildTemplate(obj, layout, build);
    JsonFieldReader::BindAll(build.pending);
  } catch (const TemplateError& e) {
    Diagnostics::Error(e.what());
    discard();
    return nullptr;
  } catch (...) {
    discard();
    throw;
  }
  // Kept apart from the first try: a TemplateError thrown while the tree is being moved reaches
  // the caller instead of becoming a null result.
  try {
    obj->SetParent(parent);
  } catch (...) {
    discard();
    throw;
  }
  // The tree has left the holder by now, so only the empty holder goes.
  if (!parent) DestroyImmediate(holder);
  return obj;
}

GameObject* Instantiate(std::string_view templateName, GameObject* parent) {
  auto layout = LayoutTemplate::Find(templateName);
  if (!layout) {
    Diagnostics::Error("Instantiate: no template named \"" + std::string(templateName) + "\"");
    return nullptr;
  }
  return Instantiate(*layout, parent);
}

}  // namespace Platform
