/*
 * Builds object trees from JSON layouts and checks the result, the failures and the way back to
 * JSON. Layout files go into a temporary folder or a zip bundle, Instantiate turns them into
 * objects, and the tests read the tree, the captured diagnostics and the event log that the test
 * components fill. A faulty template must give null, an exact message and no leftover objects,
 * whereas an exception from a component passes through to the caller. The writer tests feed
 * written JSON back in and expect the same tree again.
 */
#include <stdexcept>

#include "platform/archive/Zip.h"
#include "platform/engine/Application.h"
#include "platform/templates/Instantiate.h"
#include "platform/templates/TemplateWriter.h"
#include "platform_templates/TemplateFixture.h"

using namespace Platform;
using namespace TemplateTest;
using Level = Diagnostics::Level;

namespace {

// The reference "Label" is a path from this template's own root, so each nested copy must bind to
// its own child.
const char* kButton = R"({
  "name": "Button",
  "rect": {"sizeDelta": [300, 120]},
  "components": [{"component": "Panel", "mLabel": "Label", "title": "button"}],
  "children": [{"name": "Label", "components": [{"component": "Label", "text": "Play"}]}]
})";

// Gives each Panel field a value, and nests Button twice so that the copies can differ. Under
// Play, "overrides" changes a component that came with the nested template, while "components"
// adds a new one to the nesting object.
const char* kHome = R"({
  "name": "Home",
  "tag": "Screen",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{
    "component": "Panel", "count": 3, "big": 12345678901, "speed": 2.5, "ratio": 0.125, "visible": false,
    "title": "Home", "offset": [10, -20], "tint": "#FF8000", "mode": 2, "steps": [1, 2, 3],
    "weights": [0.5, 0.25], "names": ["a", "b"], "text": "Texts/intro",
    "mTarget": "Bottom", "mLabel": "Bottom/Play/Label", "mItems": ["Title", null, "Bottom/Play/Label"]
  }],
  "children": [
    {"name": "Title", "components": [{"component": "Label", "text": "<color=#FFD700>Bingo</color>", "color": [1, 0, 0, 0.5]}]},
    {"name": "Bottom", "active": true, "children": [
      {"template": "Button", "name": "Play", "rect": {"anchoredPosition": [0, 80]},
       "overrides": [{"path": "Label", "component": "Label", "text": "Go!"}],
       "components": [{"component": "Label", "text": "extra", "enabled": false}]},
      {"template": "Button", "name": "Hidden", "active": false}
    ]}
  ]
})";

}  // namespace

// Adds two working layouts and a text file to the base fixture; tests that need other layouts
// write them on top.
class Instantiating : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    Layout("Button", kButton);
    Layout("Home", kHome);
    folder.Write("Texts/intro.txt", "Welcome");
  }
};

TEST_F(Instantiating, NestedTemplatesAndReferencesBindBeforeAwake) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* home = Instantiate("Home", canvas);
  ASSERT_TRUE(home);
  // The streamed message is evaluated only when the check fails, so entries[0] is not read while
  // the list is empty.
  EXPECT_TRUE(diagnostics.entries.empty()) << diagnostics.entries[0].message;
  EXPECT_EQ(home->parent(), canvas);
  EXPECT_EQ(home->name(), "Home");
  EXPECT_EQ(home->tag, "Screen");
  EXPECT_EQ(home->transform().anchorMax, (Vector2{1, 1}));

  auto* panel = home->GetComponent<Panel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->count, 3);
  // Needs more than 32 bits, so reading it through an int would lose the upper part.
  EXPECT_EQ(panel->big, 12345678901);
  EXPECT_FLOAT_EQ(panel->speed, 2.5f);
  EXPECT_DOUBLE_EQ(panel->ratio, 0.125);
  EXPECT_FALSE(panel->visible);
  EXPECT_EQ(panel->offset, (Vector2{10, -20}));
  // "#FF8000" has 0x80 = 128 for green, hence 128 / 255, and six digits leave alpha at 1.
  EXPECT_EQ(panel->tint, (Color{1, 128 / 255.f, 0, 1}));
  // Enums are written as numbers: 2 is the third enumerator.
  EXPECT_EQ(panel->mode, Mode::Auto);
  EXPECT_EQ(panel->steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(panel->names, (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(panel->text);
  EXPECT_EQ(panel->text->text(), "Welcome");

  GameObject* play = home->Find("Bottom/Play");
  ASSERT_TRUE(play);
  // The two rects merge key by key: the node gives only the position, so the size has to survive
  // from Button.
  EXPECT_EQ(play->transform().anchoredPosition, (Vector2{0, 80})) << "the nesting node's rect keys apply";
  EXPECT_EQ(play->transform().sizeDelta, (Vector2{300, 120})) << "the nested template's own rect stays";
  EXPECT_EQ(panel->mTarget.Get(), home->Find("Bottom"));
  EXPECT_EQ(panel->mLabel.Get(), play->Find("Label")->GetComponent<Label>()) << "a path into a nested template";
  EXPECT_EQ(panel->mLabel->text, "Go!") << "overridden";
  EXPECT_EQ(home->Find("Bottom/Hidden/Label")->GetComponent<Label>()->text, "Play") << "the other copy keeps its own";
  ASSERT_EQ(panel->mItems.size(), 3u);
  // A null entry keeps its slot, so the element after it stays at index 2 instead of moving up.
  EXPECT_EQ(panel->mItems[0].Get(), home->Find("Title")->GetComponent<Label>());
  EXPECT_FALSE(panel->mItems[1]);

  auto* inner = play->GetComponent<Panel>();
  // The same text "Label" would find nothing from Home's root, so the nested reference must
  // resolve against Play.
  EXPECT_EQ(inner->mLabel.Get(), play->Find("Label")->GetComponent<Label>()) << "nested paths start at its root";
  // The lookup does not go down into children, otherwise the Label of the child object would be
  // counted too.
  auto labels = play->GetComponents<Label>();
  ASSERT_EQ(labels.size(), 1u) << "the extra Label sits on Play itself";
  EXPECT_FALSE(labels[0]->enabled());

  GameObject* hidden = home->Find("Bottom/Hidden");
  EXPECT_FALSE(hidden->activeSelf());
  // References bind in an inactive copy as well, although its Awake has not run.
  EXPECT_EQ(hidden->GetComponent<Panel>()->mLabel.Get(), hidden->Find("Label")->GetComponent<Label>());

  // Awake once per active behaviour, with references already bound; nothing of the hidden copy.
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Panel.Awake Label"), 2) << "home and Play";
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Panel.OnEnable"), 2);
  // The other active labels log different names: Title logs its own, and the extra one on Play
  // would log "Play". A second entry here could only come from the hidden copy.
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Label.Awake Label"), 1) << "not the hidden one";
  // The finished tree has to leave the staging area, or it would stay behind under the wrong
  // parent.
  EXPECT_EQ(GameObject::StagingArea()->childCount(), 0);
}

TEST_F(Instantiating, WithoutAParentTheTreeIsARootOfTheActiveScene) {
  // Counted first because the scene may already have roots of its own.
  const int before = SceneManager::GetActiveScene().rootCount();
  GameObject* home = Instantiate("Home");
  ASSERT_TRUE(home);
  EXPECT_EQ(home->parent(), nullptr);
  EXPECT_EQ(home->scene(), &SceneManager::GetActiveScene());
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), before + 1);
  EXPECT_TRUE(home->activeInHierarchy());
  // Awake has to run for a root as well, again for the Home and Play panels and not for the hidden
  // one.
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Panel.Awake Label"), 2);
}

TEST_F(Instantiating, TemplatesInsideABundleInstantiateTheSameWay) {
  ZipWriter zip;
  // The zip writer takes byte vectors, so the text literals are copied into one.
  auto bytes = [](std::string_view s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
  zip.Add("layouts/Card.json", bytes(R"({"components": [{"component": "Panel", "mLabel": "Cell", "text": "Texts/card"}],
                                         "children": [{"template": "Button", "name": "Cell"}]})"));
  // SetUp has already put another Button in the folder; the same name here shows which source a
  // nested template is taken from.
  zip.Add("layouts/Button.json", bytes(R"({"components": [{"component": "Label", "text": "from bundle"}]})"));
  zip.Add("Texts/card.txt", bytes("card text"));
  ASSERT_TRUE(AssetBundle::LoadFromMemory(zip.Finish(), "cards"));

  GameObject* card = Instantiate("Card", GameObject::Create("Canvas"));
  ASSERT_TRUE(card) << diagnostics.entries.at(0).message;
  // The layout has no "name" key, so the object takes the name of the template.
  EXPECT_EQ(card->name(), "Card");
  auto* panel = card->GetComponent<Panel>();
  // The reference points at the nested Button's root, where the bundle's version carries the
  // Label; the folder's version has it on a child.
  EXPECT_EQ(panel->mLabel->text, "from bundle") << "the bundle's Button, not the folder's";
  EXPECT_EQ(panel->text->text(), "card text");
}

// One faulty layout and the exact error it must give. The label becomes part of the test name, so
// it has to be made of letters and digits and be unique in the suite.
struct BadCase {
  const char* label;
  const char* home;  // the text of layouts/Home.json
  const char* message;
};

// Built on Fixture rather than Instantiating, so Home comes from the parameter alone.
class BrokenTemplates : public Fixture, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BrokenTemplates, FailWithTheFileAndJsonPathAndLeaveNothingBehind) {
  Layout("Button", kButton);
  // Names itself as a child, so loading it without a cycle check would never end.
  Layout("Loop", R"({"children": [{"template": "Loop"}]})");
  Layout("Home", GetParam().home);
  GameObject* canvas = GameObject::Create("Canvas");
  // Touched before counting so that its own object is already in the baseline; created later, it
  // would look like a leftover.
  GameObject::StagingArea();
  const int objectsBefore = CountObjects();

  // Run once with a parent and once without, because the tree ends up in different places and both
  // routes must clean up.
  EXPECT_EQ(Instantiate("Home", canvas), nullptr);
  EXPECT_EQ(Instantiate("Home"), nullptr);

  std::vector<std::string> errors;
  // Warnings are skipped; only errors explain why the result is null.
  for (auto& e : diagnostics.entries)
    if (e.level == Level::Error) errors.push_back(e.message);
  ASSERT_GE(errors.size(), 2u);
  // One exact match per call. More errors are allowed, and the size check above keeps errors[0]
  // valid.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), GetParam().message), 2) << errors[0];
  EXPECT_EQ(canvas->childCount(), 0);
  EXPECT_EQ(CountObjects(), objectsBefore) << "nothing half-built in any scene or the staging area";
  EXPECT_TRUE(g_events.empty()) << "no Awake ran";
  // Runs one frame after the failures, so that a leftover object or pending callback would get its
  // chance to show up.
  Application::Step();
}

// Messages give the file, then the path of the faulty value with indices from zero:
// /children/2/components/0/mTarget is the first component of the third child. A fault in a nested
// template names the nested file, as with Loop, and a fault in the root itself has the path "/".
// In a reference "." means the object holding the component, so in BadReferenceInList element 0
// binds and element 1 is reported. A file whose root is an array counts as no template at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTemplates,
    ::testing::Values(
        BadCase{"BadReference",
                R"({"children": [{"name": "Bottom", "children": [{"name": "Play"}]},
                    {"name": "x"}, {"components": [{"component": "Panel", "mTarget": "Bottom/Plya"}]}]})",
                R"(layouts/Home.json: /children/2/components/0/mTarget: no object at path "Bottom/Plya")"},
        BadCase{"ReferenceLacksComponent",
                R"({"components": [{"component": "Panel", "mLabel": "Bottom"}], "children": [{"name": "Bottom"}]})",
                R"(layouts/Home.json: /components/0/mLabel: the object at path "Bottom" lacks the referenced component)"},
        BadCase{"BadReferenceInList",
                R"({"components": [{"component": "Label"}, {"component": "Panel", "mItems": [".", "Nope"]}]})",
                R"(layouts/Home.json: /components/1/mItems/1: no object at path "Nope")"},
        BadCase{"UnknownType", R"({"children": [{"components": [{"component": "Imag"}]}]})",
                R"(layouts/Home.json: /children/0/components/0/component: unknown component type "Imag")"},
        BadCase{"UnknownField", R"({"components": [{"component": "Label", "txt": "hi"}]})",
                R"(layouts/Home.json: /components/0/txt: unknown field of Label)"},
        BadCase{"WrongValueType", R"({"components": [{"component": "Panel", "count": "three"}]})",
                R"(layouts/Home.json: /components/0/count: expected an integer, got "three")"},
        BadCase{"FractionForInteger", R"({"components": [{"component": "Panel", "count": 2.5}]})",
                R"(layouts/Home.json: /components/0/count: expected an integer, got 2.5)"},
        BadCase{"IntegerOutOfRange", R"({"components": [{"component": "Panel", "count": 4294967296}]})",
                R"(layouts/Home.json: /components/0/count: integer out of range)"},
        BadCase{"BadListElement", R"({"components": [{"component": "Panel", "weights": [1, "x"]}]})",
                R"(layouts/Home.json: /components/0/weights/1: expected a number, got "x")"},
        BadCase{"BadColor", R"({"components": [{"component": "Label", "color": "#12345"}]})",
                R"(layouts/Home.json: /components/0/color: expected "#RRGGBB", "#RRGGBBAA" or [r, g, b, a], got "#12345")"},
        BadCase{"UnknownNodeKey", R"({"children": [{"nmae": "x"}]})",
                R"(layouts/Home.json: /children/0/nmae: unknown key)"},
        BadCase{"UnknownRectKey", R"({"rect": {"size": [1, 2]}})", R"(layouts/Home.json: /rect/size: unknown field of rect)"},
        BadCase{"MissingNestedTemplate", R"({"children": [{"template": "Nowhere"}]})",
                R"(layouts/Home.json: /children/0/template: no template named "Nowhere")"},
        BadCase{"FaultInsideNestedTemplate",
                R"({"children": [{"template": "Button", "components": [{"component": "Panel", "mLabel": "Label"}]},
                                 {"template": "Loop"}]})",
                R"(layouts/Loop.json: /: the template contains itself)"},
        BadCase{"OverrideOfAMissingObject",
                R"({"children": [{"template": "Button", "overrides": [{"path": "Lable", "component": "Label"}]}]})",
                R"(layouts/Home.json: /children/0/overrides/0/path: no object at path "Lable")"},
        BadCase{"OverrideOfAMissingComponent",
                R"({"children": [{"template": "Button", "overrides": [{"path": ".", "component": "Label"}]}]})",
                R"(layouts/Home.json: /children/0/overrides/0/component: the object at path "." has no Label)"},
        BadCase{"NotAnObject", R"([1, 2])", R"(Instantiate: no template named "Home")"}),
    [](const auto& info) { return std::string(info.param.label); });

// A component whose fields fail in a way that is not the template's fault.
class FaultyFields : public Behaviour {
 public:
  std::string_view TypeName() const override { return "FaultyFields"; }
  // Not a template error, so it must reach the caller instead of becoming a diagnostic and a null
  // result.
  void Fields(FieldVisitor&) override { throw std::runtime_error("no memory for the fields"); }
};

TEST_F(Instantiating, AnExceptionWhileBuildingGetsOutAndLeavesNothingBehind) {
  ComponentRegistry::Register<FaultyFields>("FaultyFields");
  // The Button comes first, so part of the tree already exists when the second child throws and
  // there is something to clean up.
  Layout("Faulty", R"({"children": [{"template": "Button"}, {"components": [{"component": "FaultyFields"}]}]})");
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject::StagingArea();
  const int objectsBefore = CountObjects();
  EXPECT_THROW(Instantiate("Faulty", canvas), std::runtime_error);
  EXPECT_THROW(Instantiate("Faulty"), std::runtime_error);
  // Checked after both calls, so a leftover from either route would raise the count.
  EXPECT_EQ(CountObjects(), objectsBefore) << "no holder and no half-built tree in any scene or the staging area";
  EXPECT_TRUE(g_events.empty()) << "no Awake ran";
}

TEST_F(Instantiating, AMissingResourceWarnsAndLeavesTheFieldEmpty) {
  Layout("Intro", R"({"components": [{"component": "Panel", "text": "Texts/missing"}]})");
  GameObject* intro = Instantiate("Intro", GameObject::Create("Canvas"));
  ASSERT_TRUE(intro);
  // A missing asset is milder than a broken reference: the tree is still built, with this field
  // null and one diagnostic.
  EXPECT_FALSE(intro->GetComponent<Panel>()->text);
  ASSERT_EQ(diagnostics.entries.size(), 1u);
  EXPECT_EQ(diagnostics.entries[0].message,
            R"(layouts/Intro.json: /components/0/text: no TextAsset named "Texts/missing")");
}

TEST_F(Instantiating, TheWriterRoundTrips) {
  GameObject* home = Instantiate("Home", GameObject::Create("Canvas"));
  ASSERT_TRUE(home);
  // Neither 0.1f nor 1/3 is exact in binary, so the text needs enough digits to read back as the
  // same float.
  home->GetComponent<Panel>()->weights = {0.1f, 1.f / 3.f};
  home->GetComponent<Panel>()->tint = Color{0.3f, 0.2f, 0.1f, 1};
  const TemplateJson written = WriteTemplate(*home);

  const TemplateJson& panel = written["components"][0];
  // References are written back as paths from the written root, including ones that lead into a
  // nested template.
  EXPECT_EQ(panel["mLabel"], "Bottom/Play/Label");
  EXPECT_EQ(panel["mItems"], TemplateJson::parse(R"(["Title", null, "Bottom/Play/Label"])"));
  EXPECT_EQ(panel["text"], "Texts/intro");
  EXPECT_EQ(written["children"][0]["components"][0]["color"], TemplateJson::parse("[1.0, 0.0, 0.0, 0.5]"));
  // Index 1 because Play's components are written out in full: the Panel from Button comes first,
  // then the extra Label.
  EXPECT_EQ(written["children"][1]["children"][0]["components"][1]["enabled"], false);
  EXPECT_EQ(written["children"][1]["children"][1]["active"], false);
  EXPECT_FALSE(written["children"][0].contains("rect")) << "default rect keys are left out";

  // Made straight from the JSON; the name only serves as the file name in messages.
  auto copy = LayoutTemplate::FromJson(written, "written.json");
  GameObject* again = Instantiate(*copy, GameObject::Create("Canvas2"));
  ASSERT_TRUE(again) << diagnostics.entries.at(0).message;
  // Writing the rebuilt tree must give identical JSON, which covers fields that have no check of
  // their own here.
  EXPECT_EQ(WriteTemplate(*again), written);
  // Exact comparison on purpose: a tolerance would hide digits lost in the text.
  EXPECT_EQ(again->GetComponent<Panel>()->weights, (std::vector<float>{0.1f, 1.f / 3.f}));
  EXPECT_EQ(again->GetComponent<Panel>()->tint, (Color{0.3f, 0.2f, 0.1f, 1}));
  EXPECT_TRUE(diagnostics.entries.empty());
}

TEST_F(Instantiating, TheWriterWritesAReferenceOutsideTheTreeAsNullWithAWarning) {
  GameObject* home = Instantiate("Home", GameObject::Create("Canvas"));
  GameObject* outside = GameObject::Create("Elsewhere");
  // This object is a separate root, so no path from Home can reach it.
  home->GetComponent<Panel>()->mTarget = outside;
  EXPECT_TRUE(WriteTemplate(*home)["components"][0]["mTarget"].is_null());
  // The reference is lost in the output, and exactly one warning must say so.
  EXPECT_EQ(diagnostics.Count(Level::Warning), 1);
}
