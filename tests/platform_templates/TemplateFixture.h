// Test components with one field of every kind, and a fixture with a layouts folder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/resources/AssetBundle.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"
#include "platform/templates/ComponentRegistry.h"
#include "support/DiagnosticsCapture.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace TemplateTest {

// Fields stores it by number, so the order matters: a layout's "mode": 2 has to mean Auto.
enum class Mode { Off, On, Auto };

// A log in call order that tests count and compare. Being inline, it is one object shared by all
// sources that include this header, and SetUp empties it before each test.
inline std::vector<std::string> g_events;

class Label : public Platform::Behaviour {
 public:
  std::string_view TypeName() const override { return "Label"; }
  // Names each field once; the template tests rely on this for reading and for writing, and the
  // names are the JSON keys.
  void Fields(Platform::FieldVisitor& v) override {
    v.Field("text", text);
    v.Field("color", color);
  }
  void Awake() override { g_events.push_back("Label.Awake " + gameObject()->name()); }
  std::string text;
  Platform::Color color;
};

// Holds a field of each kind the templates support: numbers, text, vectors, colours, an enum,
// lists, references and an asset.
class Panel : public Platform::Behaviour {
 public:
  std::string_view TypeName() const override { return "Panel"; }
  void Fields(Platform::FieldVisitor& v) override {
    v.Field("count", count);
    v.Field("big", big);
    v.Field("speed", speed);
    v.Field("ratio", ratio);
    v.Field("visible", visible);
    v.Field("title", title);
    v.Field("offset", offset);
    v.Field("tint", tint);
    v.Field("mode", mode);
    v.Field("steps", steps);
    v.Field("weights", weights);
    v.Field("names", names);
    v.Field("mTarget", mTarget);
    v.Field("mLabel", mLabel);
    v.Field("mItems", mItems);
    v.Field("text", text);
  }
  void Awake() override {
    // References are bound before any Awake of the tree.
    g_events.push_back("Panel.Awake " + std::string(mLabel ? mLabel->gameObject()->name() : "-"));
  }
  void OnEnable() override { g_events.push_back("Panel.OnEnable"); }
  int count = 0;
  int64_t big = 0;
  float speed = 0;
  double ratio = 0;
  bool visible = true;
  std::string title;
  Platform::Vector2 offset;
  Platform::Color tint;
  Mode mode = Mode::Off;
  std::vector<int> steps;
  std::vector<float> weights;
  std::vector<std::string> names;
  // References to an object, to a component and to a list of components; layouts give them as
  // paths, with null for none.
  Platform::Ptr<Platform::GameObject> mTarget;
  Platform::Ptr<Label> mLabel;
  std::vector<Platform::Ptr<Label>> mItems;
  std::shared_ptr<Platform::TextAsset> text;
};

class Fixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_events.clear();
    Platform::ComponentRegistry::Register<Label>("Label");
    Platform::ComponentRegistry::Register<Panel>("Panel");
    // Reset drops what an earlier test loaded before the lookup is pointed at this test's folder.
    Platform::Resources::Reset();
    Platform::Resources::SetFolder(folder.Path());
  }
  void TearDown() override {
    // A bundle left loaded could answer for a layout of the same name in the next test. The engine
    // is torn down last, after the resources.
    Platform::AssetBundle::UnloadAllAssetBundles();
    Platform::Resources::Reset();
    EngineTest::TearDown();
  }
  void Layout(const std::string& name, const std::string& json) { folder.Write("layouts/" + name + ".json", json); }
  // Objects below the scene roots, the staging area included.
  static int CountObjects() {
    // Walks the trees with an explicit stack. The roots themselves are counted, and so are
    // inactive objects, since nothing is filtered; tests compare the total before and after a
    // failed build.
    int n = 0;
    std::vector<Platform::GameObject*> stack;
    for (auto* s : {&Platform::SceneManager::GetActiveScene(), &Platform::SceneManager::DontDestroyScene()})
      for (auto* r : s->GetRootGameObjects()) stack.push_back(r);
    while (!stack.empty()) {
      auto* o = stack.back();
      stack.pop_back();
      ++n;
      for (int i = 0; i < o->childCount(); ++i) stack.push_back(o->GetChild(i));
    }
    return n;
  }
  // Made anew for each test, so layouts written by one test are not seen by another.
  TestSupport::TempFolder folder{"bingo-templates"};
  TestSupport::DiagnosticsCapture diagnostics;
};

}  // namespace TemplateTest
