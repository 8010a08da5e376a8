/*
 * Plays a small panel controller, written as JSON, on real objects and checks states, animated
 * properties and clip events frame by frame. The fixture builds the objects the clips address,
 * attaches the animator and gives it the controller, which puts it in the default state at once.
 * Tests then set parameters or force a state, advance frames of known length and read the results
 * from the objects or from the receiver's list of calls. The final tests need no engine and cover
 * the JSON reader: the reason given for bad content and the layout of a good controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {

// Counts the messages that clip events send to its object.
class Receiver : public Behaviour {
 public:
  std::string_view TypeName() const override { return "Receiver"; }
  std::vector<std::string> calls;
  void Listen(const std::string& name) {
    // Stores the frame number with the name, as in "OnShown@2", so a test can tell when an event
    // fired as well as how often. The name is captured by value because the handler outlives this
    // call.
    AddMessageHandler(name, [this, name] { calls.push_back(name + "@" + std::to_string(Time::frameCount)); });
  }
};

// The usual round is Hidden, Shown on the Show trigger, Idle when that clip ends, Hiding on the
// Hide trigger, then Hidden again. A Level above 2 leads to Max from any state. The show clip
// gives no length, so its last key at 0.5 s sets it; idle has no curves and states its length.
const char* kPanel = R"({
  "parameters": [
    {"name": "Show", "type": "trigger"},
    {"name": "Hide", "type": "trigger"},
    {"name": "Level", "type": "int", "default": 0},
    {"name": "Busy", "type": "bool"}
  ],
  "defaultState": "Hidden",
  "states": [
    {"name": "Idle", "clip": "idle", "loop": true},
    {"name": "Hidden", "clip": "hidden"},
    {"name": "Shown", "clip": "show"},
    {"name": "Hiding", "clip": "hide"},
    {"name": "Max"}
  ],
  "transitions": [
    {"from": "Hidden", "to": "Shown", "conditions": [{"parameter": "Show"}]},
    {"from": "Shown", "to": "Idle", "exitTime": 1},
    {"from": "Idle", "to": "Hiding", "conditions": [{"parameter": "Hide"}]},
    {"from": "Hiding", "to": "Hidden", "exitTime": 1},
    {"from": "*", "to": "Max", "conditions": [{"parameter": "Level", "mode": "greater", "threshold": 2}]}
  ],
  "clips": {
    "hidden": {"curves": [{"property": "localScale", "keys": [[0, [0, 0]]]}]},
    "show": {
      "curves": [
        {"property": "localScale", "keys": [[0, [0, 0]], [0.5, [1, 2]]]},
        {"path": "Body", "property": "anchoredPosition.x", "interpolation": "constant", "keys": [[0, 10], [0.25, 20]]},
        {"path": "Body", "property": "color", "keys": [[0, "#00000000"], [0.5, [1, 1, 1, 1]]]},
        {"path": "Body", "property": "fillAmount", "keys": [[0, 0], [0.5, 1]]},
        {"property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]},
        {"path": "Body/Glow", "property": "active", "keys": [[0, false], [0.375, true]]},
        {"property": "enabled", "component": "Receiver", "keys": [[0, true]]}
      ],
      "events": [{"time": 0, "function": "OnShowing"}, {"time": 0.5, "function": "OnShown"}]
    },
    "idle": {"length": 1, "events": [{"time": 0.5, "function": "OnBeat"}]},
    "hide": {
      "curves": [{"property": "localScale", "keys": [[0, [1, 1]], [0.5, [0, 0]]]}],
      "events": [{"time": 0.5, "function": "OnHidden"}]
    }
  }
})";

// Body is a child of Panel and Glow a child of Body, matching the paths "Body" and "Body/Glow" in
// the clips. Curves without a path act on the panel itself, which is why the group and the
// receiver sit there.
class Animators : public EngineTest {
 protected:
  GameObject* panel = nullptr;
  GameObject* body = nullptr;
  GameObject* glow = nullptr;
  Image* image = nullptr;
  CanvasGroup* group = nullptr;
  Receiver* receiver = nullptr;
  Animator* animator = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    panel = GameObject::Create("Panel");
    body = GameObject::Create("Body", panel);
    glow = GameObject::Create("Glow", body);
    image = body->AddComponent<Image>();
    group = panel->AddComponent<CanvasGroup>();
    receiver = panel->AddComponent<Receiver>();
    for (const char* name : {"OnShowing", "OnShown", "OnBeat", "OnHidden"}) receiver->Listen(name);
    animator = panel->AddComponent<Animator>();
    animator->SetController(AnimatorController::FromJson(kPanel, "Panel"));
  }
  // The default step of 0.25 s is exact in binary, so two frames land precisely on the 0.5 s end
  // of the show and hide clips.
  static void Run(int frames, float step = 0.25f) {
    for (int i = 0; i < frames; ++i) Application::Frame(step);
  }
};

}  // namespace

TEST_F(Animators, StartsInTheDefaultStateAndShowsItAtOnce) {
  EXPECT_EQ(animator->GetCurrentStateName(), "Hidden");
  EXPECT_EQ(panel->transform().localScale, (Vector2{0, 0})) << "sampled before the first frame";
  Run(3);
  EXPECT_TRUE(animator->IsInState("Hidden")) << "no trigger, no change";
}

TEST_F(Animators, ATriggerTransitionIsTakenOnceAndConsumed) {
  animator->SetTrigger("Show");
  // The frame that takes a transition does not advance the new state, so its time is still 0
  // afterwards and two more full frames are needed to reach the end of the clip.
  Run(1);  // the transition, then the new state's first frame
  EXPECT_TRUE(animator->IsInState("Shown"));
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
  Run(2);  // 0.5: the end of the clip, the exit time
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->SetTrigger("Hide");
  // Set and reset between two frames, the trigger is never seen by the transition check.
  animator->ResetTrigger("Hide");
  Run(2);
  EXPECT_TRUE(animator->IsInState("Idle")) << "a reset trigger is gone";
  animator->SetTrigger("Hide");
  Run(1);
  EXPECT_TRUE(animator->IsInState("Hiding"));
  Run(2);
  EXPECT_TRUE(animator->IsInState("Hidden"));
  Run(2);
  EXPECT_TRUE(animator->IsInState("Hidden")) << "Show was consumed by the first transition";
}

TEST_F(Animators, AnyStateTransitionOnAnIntComparison) {
  // The comparison is strict: with a threshold of 2, a level of 2 stays put and 3 moves on.
  animator->SetInteger("Level", 2);
  Run(1);
  EXPECT_TRUE(animator->IsInState("Hidden"));
  animator->SetInteger("Level", 3);
  Run(1);
  EXPECT_TRUE(animator->IsInState("Max"));
  // Level is still 3, so the condition keeps holding; without the rule against self-transitions
  // the state would be entered again.
  Run(2);
  EXPECT_TRUE(animator->IsInState("Max")) << "no transition from a state to itself unless asked";
}

TEST_F(Animators, PropertyCurvesAtTimes) {
  // Play enters the state immediately, so the first frame already counts as 0.25 s. That is half
  // of the 0.5 s clip, and the scale lies halfway between (0, 0) and (1, 2).
  animator->Play("Shown");
  Run(1);  // 0.25
  EXPECT_EQ(panel->transform().localScale, (Vector2{0.5f, 1}));
  EXPECT_EQ(body->transform().anchoredPosition.x, 20) << "constant: the key reached";
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  EXPECT_FLOAT_EQ(image->color.r, 0.5f);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.5f);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  Application::Frame(0.1f);  // 0.35
  EXPECT_EQ(body->transform().anchoredPosition.x, 20);
  // 0.35 s is 0.7 of the way to the last key, and 0.7 of 2 is 1.4. The tolerance allows for float
  // rounding of 0.1.
  EXPECT_NEAR(panel->transform().localScale.y, 1.4f, 1e-5f);
}

TEST_F(Animators, ActiveStepsAndNeverBlends) {
  animator->Play("Shown");
  EXPECT_FALSE(glow->activeSelf());
  Application::Frame(0.25f);
  EXPECT_FALSE(glow->activeSelf()) << "0.25 of 0.375: still the first key";
  // Brings the time to exactly 0.375 s, and a key applies from its own time onward.
  Application::Frame(0.125f);
  EXPECT_TRUE(glow->activeSelf());
  receiver->SetEnabled(false);
  // Playing the current state again restarts it and samples time 0 at once, so the key that
  // enables the receiver works without another frame.
  animator->Play("Shown");
  EXPECT_TRUE(receiver->enabled()) << "a behaviour's enabled flag by its type name";
}

TEST_F(Animators, ClipEventsFireOncePerPassEvenWhenAFrameJumpsOverThem) {
  animator->Play("Shown");
  // Play applies the curves at once, but the event at 0 is delivered in the first frame, hence the
  // "@1".
  Application::Frame(0.2f);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OnShowing@1"})) << "an event at 0 fires on entry";
  Application::Frame(0.33f);  // 0.53: over the 0.5 event, and the exit time
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OnShowing@1", "OnShown@2"}));
  EXPECT_TRUE(animator->IsInState("Idle"));
  receiver->calls.clear();
  // Idle starts from 0 in the frame after the transition. It reaches 0.5 s on the second of these
  // frames, which is frame 4, and finishes one pass on the last.
  Run(4);  // Idle loops every second with an event at 0.5
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OnBeat@4"}));
  Run(4);
  EXPECT_EQ(receiver->calls.size(), 2u);
  receiver->calls.clear();
  // Speed multiplies the frame time: 0.25 s becomes 2.5 s of clip time.
  animator->speed = 10;
  Run(1);  // from 2.0 to 4.5 in one frame: beats at 2.5, 3.5 and 4.5
  EXPECT_EQ(receiver->calls.size(), 3u) << "every pass over the event counts";
}

TEST_F(Animators, TheEndEventOfAHideClipTellsThePanelOnce) {
  animator->Play("Idle");
  animator->SetTrigger("Hide");
  // Frame 1 takes the transition and leaves the clip at 0, so its 0.5 s end falls on frame 3. The
  // event still fires although the state is left for Hidden in that same frame.
  Run(1);
  EXPECT_TRUE(animator->IsInState("Hiding"));
  Run(2);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OnHidden@3"}));
  EXPECT_EQ(panel->transform().localScale, (Vector2{0, 0}));
  // Hidden has no events, so resting there must not repeat the last one.
  Run(4);
  EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(Animators, AnEventHandlerThatDeactivatesTheObjectStopsTheAnimator) {
  // This joins the recording handler already registered for the same message. The animator is thus
  // switched off from inside its own event delivery.
  receiver->AddMessageHandler("OnHidden", [this] { panel->SetActive(false); });
  animator->Play("Hiding");
  // The event at 0.5 s fires on the second frame, when the exit time is also reached. Deactivation
  // has to prevent that transition as well as any progress on the third frame.
  Run(3);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(animator->IsInState("Hiding")) << "stopped where it was";
  panel->SetActive(true);
  EXPECT_TRUE(animator->IsInState("Hidden")) << "each activation starts from the default state";
}

// With an exit time of 0.5 on a 1 s loop, the exit points are 0.5, 1.5 and so on. The bool is set
// at 0.75, after the first has gone by, so being past the halfway mark is not enough and the state
// changes at 1.5. No default state is named, so the first one listed is used.
TEST_F(Animators, LoopingExitTimeBelowOneWaitsForTheNextPass) {
  const char* json = R"({
    "parameters": [{"name": "Go", "type": "bool"}],
    "states": [{"name": "Spin", "clip": "spin", "loop": true}, {"name": "Stop"}],
    "transitions": [{"from": "Spin", "to": "Stop", "exitTime": 0.5, "conditions": [{"parameter": "Go"}]}],
    "clips": {"spin": {"curves": [{"property": "localRotation", "keys": [[0, 0], [1, 360]]}]}}
  })";
  animator->SetController(AnimatorController::FromJson(json, "Spin"));
  Run(3);  // 0.75
  animator->SetBool("Go", true);
  Run(2);  // 1.25
  EXPECT_TRUE(animator->IsInState("Spin"));
  Run(1);  // 1.5
  EXPECT_TRUE(animator->IsInState("Stop"));
}

TEST_F(Animators, UnscaledAnimatorsPlayAtTimeScaleZero) {
  animator->Play("Shown");
  // A frame then adds no scaled time, so the clip stays at 0. With unscaled time the same 0.25 s
  // frame moves it to half of its 0.5 s length.
  Time::timeScale = 0;
  Run(1);
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
  animator->unscaledTime = true;
  Run(1);
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
}

// Unknown states, unknown parameters and a setter of the wrong type have no effect and do not
// throw; only Play reports the failure, by returning false.
TEST_F(Animators, WrongNamesAreIgnored) {
  EXPECT_FALSE(animator->Play("Nowhere"));
  animator->SetBool("Missing", true);
  animator->SetBool("Level", true);  // an int
  EXPECT_EQ(animator->GetInteger("Level"), 0);
  EXPECT_TRUE(animator->IsInState("Hidden"));
}

TEST(AnimatorControllerJson, BadContentIsRejectedWithTheReason) {
  // Each message is a fragment that must occur in the error text, so the surrounding wording may
  // change freely.
  struct Case {
    const char* json;
    const char* message;
  };
  // The number 1e999 is too large for a double and already fails as invalid JSON. The remaining
  // cases parse correctly and break a rule of the controller format, such as an event at 2 s in a
  // clip of 1 s.
  const Case cases[] = {
      {"{", "not valid JSON"},
      {R"({"states": [{"name": "A", "speed": 1e999}]})", "not valid JSON"},
      {R"({"states": []})", "at least one state"},
      {R"({"states": [{"name": "A", "clip": "x"}]})", "unknown clip 'x'"},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "state 'A' is declared twice"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})", "unknown state 'B'"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})", "a condition or an exit time"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "P"}]}]})",
       "unknown parameter 'P'"},
      {R"({"parameters": [{"name": "P", "type": "int"}], "states": [{"name": "A"}],
          "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "P"}]}]})",
       "does not fit"},
      {R"({"parameters": [{"name": "P", "type": "text"}], "states": [{"name": "A"}]})", "bool, trigger, int or float"},
      {R"({"states": [{"name": "A"}], "clips": {"c": {"curves": [{"property": "wobble", "keys": [[0, 1]]}]}}})",
       "unknown property 'wobble'"},
      {R"({"states": [{"name": "A"}], "clips": {"c": {"curves": [{"property": "localScale", "keys": [[0, 1]]}]}}})",
       "[x, y]"},
      {R"({"states": [{"name": "A"}], "clips": {"c": {"curves": [{"property": "active", "keys": []}]}}})",
       "at least one key"},
      {R"({"states": [{"name": "A"}], "clips": {"c": {"curves": [{"property": "enabled", "keys": [[0, true]]}]}}})",
       "\"component\""},
      {R"({"states": [{"name": "A", "speed": "fast"}]})", "needs a number"},
      {R"({"states": [{"name": "A"}], "clips": {"c": {"length": 1, "events": [{"time": 2, "function": "F"}]}}})",
       "after the clip's length"},
  };
  for (const auto& c : cases) {
    try {
      AnimatorController::FromJson(c.json, "Broken");
      // Records the failure without leaving the loop, so the remaining cases are still tried.
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      // The error must also name the controller, to show which asset is at fault.
      EXPECT_NE(message.find("AnimatorController 'Broken'"), std::string::npos) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
}

TEST(AnimatorControllerJson, TheLoaderReadsBytes) {
  const std::string text = kPanel;
  auto c = LoadAnimatorController(std::vector<std::uint8_t>(text.begin(), text.end()), "Panel");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->name(), "Panel");
  EXPECT_EQ(c->states()[c->defaultState()].name, "Hidden");
  // The any-state transition is written last in the JSON, so the reader has moved it to the front.
  // Other transitions hold a state index here, and -1 stands for any state.
  EXPECT_EQ(c->transitions().front().from, -1) << "any-state transitions come first";
  // No length is given for this clip; 0.5 is the time of its last key.
  EXPECT_FLOAT_EQ(c->states()[c->FindState("Shown")].clip->length, 0.5f);
}
