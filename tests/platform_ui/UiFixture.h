// Builds small canvases for the UI tests: each test gets a fresh engine and no renderer.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRenderer.h"
#include "support/EngineFixture.h"

// Releases the render target both before and after each test, so none is carried over from another
// one. A test that reads pixels has to call CreateOffscreen after this SetUp.
class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Platform::UIRenderer::ReleaseTarget();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Platform::UIRenderer::ReleaseTarget();
  }

  // Without a parent this makes a root canvas. A nested one needs overrideSorting for its own
  // layer and order to count, and is stretched to cover its parent.
  static Platform::GameObject* MakeCanvas(const std::string& name, const std::string& layer = "Default", int order = 0,
                                          Platform::GameObject* parent = nullptr) {
    auto* o = Platform::GameObject::Create(name, parent);
    auto* c = o->AddComponent<Platform::Canvas>();
    c->sortingLayerName = layer;
    c->sortingOrder = order;
    if (parent) {
      c->overrideSorting = true;
      o->transform().Stretch();
    }
    return o;
  }

  // An image with its centre at a canvas point (under a canvas that fills the screen).
  static Platform::Image* MakeImage(Platform::GameObject* parent, const std::string& name, Platform::Vector2 centre,
                                    Platform::Vector2 size, Platform::Color color = Platform::Color::White()) {
    auto* o = Platform::GameObject::Create(name, parent);
    auto& t = o->transform();
    // With both anchors on the parent's lower left corner, sizeDelta is the full size and
    // anchoredPosition is measured from that corner.
    t.anchorMin = t.anchorMax = {0, 0};
    t.sizeDelta = size;
    t.anchoredPosition = centre;
    auto* img = o->AddComponent<Platform::Image>();
    img->color = color;
    return img;
  }

  // Puts the button on the image's own object. The listener keeps the bare clicks pointer, so the
  // counter must outlive any click on the button.
  static Platform::Button* MakeButton(Platform::GameObject* parent, const std::string& name, Platform::Vector2 centre,
                                      Platform::Vector2 size, int* clicks) {
    auto* img = MakeImage(parent, name, centre, size);
    auto* b = img->gameObject()->AddComponent<Platform::Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
};
