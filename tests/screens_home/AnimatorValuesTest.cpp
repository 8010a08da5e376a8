// Every animator value the game sets exists: each screen template of the built data is made,
// every animator a component refers to has a controller, and the parameters and states that
// the code sets on that reference (the table below) are in the controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Fields.h"
#include "platform/templates/Instantiate.h"

namespace {

// What the code asks of an animator reference, by "<component type>.<field>": parameters it
// sets, and states it plays by name (a leading "=" marks a state).
const std::map<std::string, std::vector<std::string>>& Requests() {
  // Built once, on the first call. A key must equal the component's TypeName(), a dot and the
  // field name passed to Reference, letter for letter. Renaming a component or field therefore
  // means changing its row too, or the values in that row are no longer looked for.
  static const std::map<std::string, std::vector<std::string>> requests{
      {"BingoTile.mAnimator", {"ShowNotice"}},
      {"BingoTile.mBoxAnimator", {"Open"}},
      {"CashBubble.mAnimator", {"ShowBubble1", "HideBubble"}},
      {"GamePanel.mGameTipAnimator", {"GameStart", "GameOver"}},
      {"RewardBoard.mAnimator", {"Hide"}},
      {"AwardBigWinPanel.mCashCardAnimator", {"CashCardShow"}},
      {"BingoSlotsPanel.mShakeAnimator", {"StartShake", "StopShake", "ShakeHeavyly"}},
      {"BingoSlot.mAnimator", {"StartSpin", "StopSpin"}},
      {"HomePanel.m_GamePlayAni", {"ShowScaler"}},
      {"HomePanel.m_HandAni", {"ShowScaler"}},
      {"HomePanel.m_CardsAnimator", {"=idle1", "=idle2", "=idle4"}},
      {"RePlayPanel.m_CardsAnimator", {"=idle1", "=idle2", "=idle4"}},
  };
  return requests;
}
// Every panel's own animator plays its hide through "Hide".
constexpr const char* kPanelAnimator = "mAnimator";

// Collects the animator references of one component.
class AnimatorFields final : public Platform::FieldVisitor {
 public:
  // Field name and target object, in the order the component reports them. A target is null when
  // the template leaves the reference unwired, and the objects are not owned here.
  std::vector<std::pair<std::string, Platform::GameObject*>> found;

  // Plain values arrive by mutable reference, but the empty bodies leave them untouched, so
  // collecting does not alter the component.
  void Field(std::string_view, bool&) override {}
  void Field(std::string_view, int&) override {}
  void Field(std::string_view, int64_t&) override {}
  void Field(std::string_view, float&) override {}
  void Field(std::string_view, double&) override {}
  void Field(std::string_view, std::string&) override {}
  void Field(std::string_view, Platform::Vector2&) override {}
  void Field(std::string_view, Platform::Color&) override {}
  void Field(std::string_view, std::vector<int>&) override {}
  void Field(std::string_view, std::vector<float>&) override {}
  void Field(std::string_view, std::vector<std::string>&) override {}
  // The type recorded in the slot decides, not the field's name. Null targets are kept too, and
  // the caller skips them.
  void Reference(std::string_view name, const Platform::ReferenceSlot& slot) override {
    if (slot.type == "Animator") found.push_back({std::string(name), slot.get()});
  }
  void ReferenceList(std::string_view, const Platform::ReferenceListSlot&) override {}
  void Asset(std::string_view, const Platform::AssetSlot&) override {}
};

bool HasParameter(const Platform::AnimatorController& c, const std::string& name) {
  return std::any_of(c.parameters().begin(), c.parameters().end(), [&](const auto& p) { return p.name == name; });
}
bool HasState(const Platform::AnimatorController& c, const std::string& name) {
  return std::any_of(c.states().begin(), c.states().end(), [&](const auto& s) { return s.name == name; });
}

// Parent first, then children in order, down to the leaves. The child count is read again on each
// pass, so a visit may add children but must not remove or reorder them.
void Walk(Platform::GameObject* o, const std::function<void(Platform::GameObject*)>& visit) {
  visit(o);
  for (int i = 0; i < o->childCount(); ++i) Walk(o->GetChild(i), visit);
}

}  // namespace

// Templates are made one by one. For each component the collector finds the animator fields, the
// table or the panel rule names the wanted values, and the controller is searched for them.
TEST_F(ScreensTest, EveryAnimatorValueTheCodeSetsIsInItsController) {
  FinishTutorial();
  int templates = 0, references = 0;
  std::map<std::string, int> requestsSeen;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BINGO_DATA_DIR) / "layouts")) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    if (name.find("Demo") != std::string::npos) continue;  // the engine demo's own screens
    Platform::GameObject* root = Platform::Instantiate(name, canvas);
    // A layout that yields no object is passed over, not failed. The minimum count after the loop
    // limits how many can drop out this way.
    if (!root) continue;
    ++templates;
    Walk(root, [&](Platform::GameObject* o) {
      for (const auto& component : o->components()) {
        // A fresh collector for each component, because the key below joins the found field with
        // the type of this one component.
        AnimatorFields fields;
        component->Fields(fields);
        for (const auto& [field, target] : fields.found) {
          if (!target) continue;
          ++references;
          const std::string key = std::string(component->TypeName()) + "." + field;
          const auto* animator = target->GetComponent<Platform::Animator>();
          // A failed ASSERT returns from the lambda only: the rest of this object is skipped, and
          // the walk goes on with the next one.
          ASSERT_TRUE(animator) << name << ": " << key;
          const auto& controller = animator->controller;
          EXPECT_TRUE(controller) << name << ": " << key << " has no controller, so nothing it is asked plays";
          // EXPECT records the failure but carries on, so this skip is what keeps the null
          // controller from being dereferenced below.
          if (!controller) continue;
          std::vector<std::string> wanted;
          // A table row wins over the panel rule. "BingoSlot.mAnimator" takes StartSpin and
          // StopSpin from its row, a panel's "mAnimator" without a row must have Hide, and any
          // other field leaves the list empty, so just its controller is checked.
          if (auto it = Requests().find(key); it != Requests().end()) wanted = it->second, ++requestsSeen[key];
          else if (field == kPanelAnimator && dynamic_cast<BINGO::Panel*>(component.get())) wanted = {"Hide"};
          for (const std::string& w : wanted) {
            // "=idle1" is looked up as the state "idle1", while "StartSpin" has no mark and is
            // looked up as a parameter. Entries must not be empty, since front() needs a
            // character.
            if (w.front() == '=')
              EXPECT_TRUE(HasState(*controller, w.substr(1))) << name << ": " << key << " lacks the state " << w.substr(1);
            else
              EXPECT_TRUE(HasParameter(*controller, w)) << name << ": " << key << " lacks the value \"" << w << "\"";
          }
        }
      }
    });
    // The template goes before the next one is made, with one step between, so screens do not pile
    // up on the canvas.
    Platform::Destroy(root);
    Platform::Application::Step(1);
  }
  // Lower bounds keep the test from passing on nothing: an empty layouts folder would leave both
  // counts at 0.
  EXPECT_GE(templates, 40);
  EXPECT_GE(references, 10);
  // Indexing the map gives 0 for a key that was never met, so a reference that lost its wiring
  // fails here instead of going unnoticed.
  for (const char* key : {"AwardBigWinPanel.mCashCardAnimator", "BingoSlotsPanel.mShakeAnimator", "HomePanel.m_CardsAnimator"})
    EXPECT_GE(requestsSeen[key], 1) << key << " is wired in its template";
}
