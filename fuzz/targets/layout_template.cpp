// Layout templates: the JSON is parsed and built, with every component type the program
// registers, under an inactive parent (so no game hook runs), then destroyed. Nested
// templates come from content/layouts. Text that is not a JSON object is a TemplateError;
// a template that cannot be built gives no object and leaves nothing behind.
#include "FuzzSupport.h"
#include "app/AppRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/templates/Instantiate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietSetUp();
  static Platform::GameObject* parent = [] {
    App::RegisterAppComponents();
    Platform::Resources::SetFolder(BINGO_SOURCE_DIR "/content");
    auto* object = Platform::GameObject::Create("Parent");
    object->SetActive(false);
    return object;
  }();
  std::shared_ptr<Platform::LayoutTemplate> layout;
  try {
    layout = Platform::LayoutTemplate::Parse(Fuzz::Text(data, size), "layouts/Fuzz.json", "layouts/Fuzz");
  } catch (const Platform::TemplateError&) {
    return 0;
  }
  Platform::GameObject* root = Platform::Instantiate(*layout, parent);
  Fuzz::Expect(parent->childCount() == (root ? 1 : 0) && Platform::GameObject::StagingArea()->childCount() == 0,
               "a build leaves only its result behind");
  if (root) Platform::DestroyImmediate(root);
  return 0;
}
