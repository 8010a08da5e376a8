/*
 * Registers the engine's component types with ComponentRegistry and its asset loaders with
 * Resources. A loader turns bytes and an asset name into an object behind a shared void pointer,
 * which Resources files under the type's name. Loading an asset type fails until its loader is
 * registered, so RegisterEngineLoaders has to run before the first such load.
 */
#include "platform/registration/EngineRegistration.h"

#include <span>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/resources/Resources.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/LayoutTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScratchSurface.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Platform {

// Helpers such as ToggleGroup and LayoutElement have calls of their own, so a new engine component
// needs its own line here.
void RegisterEngineComponents() {
  ComponentRegistry::Register<Canvas>();
  ComponentRegistry::Register<GraphicRaycaster>();
  ComponentRegistry::Register<CanvasGroup>();
  ComponentRegistry::Register<Image>();
  ComponentRegistry::Register<Text>();
  ComponentRegistry::Register<Button>();
  ComponentRegistry::Register<Toggle>();
  ComponentRegistry::Register<ToggleGroup>();
  ComponentRegistry::Register<Slider>();
  ComponentRegistry::Register<HorizontalLayoutGroup>();
  ComponentRegistry::Register<VerticalLayoutGroup>();
  ComponentRegistry::Register<LayoutElement>();
  ComponentRegistry::Register<ScrollRect>();
  ComponentRegistry::Register<InputField>();
  ComponentRegistry::Register<RectMask2D>();
  ComponentRegistry::Register<ParticleSystem>();
  ComponentRegistry::Register<ScratchSurface>();
  ComponentRegistry::Register<Animator>();
}

// Registering a type again replaces its loader and makes Resources drop its cached assets of that
// type, so later loads there may return new objects.
void RegisterEngineLoaders() {
  // The order counts: for "icon" the folder search tries "icon", "icon.png", "icon.jpg" and
  // "icon.jpeg" and takes the first it can read.
  const std::vector<std::string> images{".png", ".jpg", ".jpeg"};
  Resources::RegisterLoader(
      "Sprite",
      [](const AssetBytes& bytes, const std::string& name) -> std::shared_ptr<void> {
        return Sprite::LoadBytes(std::span<const uint8_t>(bytes), name);
      },
      images);
  // Assets are cached by type and name, so one image file can serve as both a sprite and a
  // texture, each decoded separately.
  Resources::RegisterLoader(
      "Texture2D",
      [](const AssetBytes& bytes, const std::string& name) -> std::shared_ptr<void> {
        return Texture2D::LoadBytes(std::span<const uint8_t>(bytes), name);
      },
      images);
  Resources::RegisterLoader(
      "Font",
      [](const AssetBytes& bytes, const std::string& name) -> std::shared_ptr<void> {
        return Font::LoadBytes(std::span<const uint8_t>(bytes), name);
      },
      {".ttf", ".otf"});
  // Text assets use ".json" too; the type asked for selects the loader, not the extension.
  Resources::RegisterLoader("AnimatorController", LoadAnimatorController, {".json"});
  LayoutTemplate::RegisterLoader();
}

}  // namespace Platform
