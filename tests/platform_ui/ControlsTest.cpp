/*
 * Builds controls on a canvas, drives them with simulated clicks, drags and keys from Input, and
 * checks both the state they end in and the events they report. A typical test wires the control's
 * fields, adds listeners that record into local variables, sends input, then compares. Positions
 * are in canvas units, and the expected numbers follow from the sizes given to MakeImage.
 * Behaviour that depends on time, such as the caret and the particles, moves on when the test
 * steps Application.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/Application.h"
#include "platform/ui/Font.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using namespace Platform;

namespace {

class Controls : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("c");
  }
  // The toggle sits on a 100 x 100 image, which gives the simulated click something to hit.
  // Toggles must be placed so that these squares do not overlap.
  Toggle* MakeToggle(const char* name, Vector2 at, ToggleGroup* group) {
    auto* img = MakeImage(canvas, name, at, {100, 100});
    auto* t = img->gameObject()->AddComponent<Toggle>();
    t->SetGroup(group);
    return t;
  }
  GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(Controls, TogglesInAGroupAreExclusive) {
  auto* group = canvas->AddComponent<ToggleGroup>();
  auto* a = MakeToggle("a", {100, 100}, group);
  auto* b = MakeToggle("b", {300, 100}, group);
  std::vector<std::string> log;
  a->onValueChanged.AddListener([&](bool on) { log.push_back(std::string("a") + (on ? "1" : "0")); });
  b->onValueChanged.AddListener([&](bool on) { log.push_back(std::string("b") + (on ? "1" : "0")); });
  EXPECT_TRUE(Input::Click(a->gameObject()));
  EXPECT_TRUE(Input::Click(b->gameObject()));
  EXPECT_FALSE(a->isOn());
  EXPECT_TRUE(b->isOn());
  // b is already on, so this click changes nothing and adds no entry to the log.
  EXPECT_TRUE(Input::Click(b->gameObject()));
  EXPECT_TRUE(b->isOn()) << "the last one on stays on unless the group allows none";
  // a0 stands before b1: the toggle that loses its place reports first, then the new one. A
  // listener on b can therefore count on a being off.
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a0", "b1"}));
  group->allowSwitchOff = true;
  Input::Click(b->gameObject());
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Controls, SliderFollowsThePointerAndMovesItsFill) {
  auto* track = MakeImage(canvas, "track", {540, 500}, {400, 40});
  auto* slider = track->gameObject()->AddComponent<Slider>();
  auto* fill = GameObject::Create("fill", track->gameObject());
  // With a zero sizeDelta the fill's size comes from its anchors alone, so anchorMax.x is the
  // share of the track it covers.
  fill->transform().sizeDelta = {0, 0};
  slider->fillRect = fill;
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  float reported = -1;
  slider->onValueChanged.AddListener([&](float v) { reported = v; });
  // The track spans 540 - 200 = 340 to 740, so x = 440 is 100 of 400 along it, or 2.5 on the 0 to
  // 10 range. The half goes up to 3; rounding to even would give 2.
  Input::Drag({340, 500}, {440, 500});  // a quarter of the track
  EXPECT_FLOAT_EQ(slider->value(), 3) << "2.5 rounds to a whole number";
  EXPECT_FLOAT_EQ(reported, 3);
  // The fill shows the rounded value, 3 / 10, and not the pointer's own 0.25.
  EXPECT_FLOAT_EQ(fill->transform().anchorMax.x, 0.3f);
  // Values set from code are held to the range as well: 42 ends at maxValue.
  slider->SetValue(42);
  EXPECT_FLOAT_EQ(slider->value(), 10);
}

TEST_F(Controls, TheCaretBlinksAfterTheTextWhileTheFieldIsFocused) {
  auto* box = MakeImage(canvas, "box", {540, 800}, {400, 80});
  auto* field = box->gameObject()->AddComponent<InputField>();
  auto* label = GameObject::Create("label", box->gameObject())->AddComponent<Text>();
  label->transform().sizeDelta = {380, 70};
  label->alignment = TextAnchor::MiddleCenter;
  label->font = Font::LoadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  // The caret's place depends on measured text, so the test stops here on a machine without this
  // font file.
  ASSERT_TRUE(label->font);
  auto* caret = GameObject::Create("caret", box->gameObject());
  caret->SetActive(false);
  field->textComponent = label;
  field->caret = caret;
  // Run by hand once textComponent and caret are set, so that the enabling step finds them in
  // place.
  field->OnEnable();
  Application::RunFor(1.2);
  EXPECT_FALSE(caret->activeSelf()) << "no caret before the field is focused";
  ASSERT_TRUE(Input::Click(box->gameObject()));
  bool on = false, off = false;
  for (int i = 0; i < 160; ++i) {
    Application::Step(1);
    (caret->activeSelf() ? on : off) = true;
  }
  EXPECT_TRUE(on && off) << "it blinks";
  // Steps at least one frame, so that new text has been laid out, then goes on until the caret is
  // in its visible phase. The loop ends only when the caret shows, so call this only while the
  // field is focused.
  const auto placedAfter = [&] {
    do Application::Step(1);
    while (!caret->activeSelf());
    return caret->transform().anchoredPosition.x;
  };
  const float empty = placedAfter();
  Input::TypeText("Ann");
  // The label is centred, so text grows to both sides and the caret moves by about half the width
  // of "Ann". The margin of 10 allows for that.
  EXPECT_GT(placedAfter(), empty + 10) << "it follows the text";
  field->DeactivateInputField();
  Application::Step(1);
  EXPECT_FALSE(caret->activeSelf());
}

TEST_F(Controls, ASliderCutsAFilledFillInsteadOfSqueezingIt) {
  auto* track = MakeImage(canvas, "track", {540, 500}, {400, 40});
  auto* slider = track->gameObject()->AddComponent<Slider>();
  auto* fill = MakeImage(track->gameObject(), "fill", {0, 0}, {0, 0});
  // A Filled image is cut through fillAmount while its anchors keep spanning the track. The plain
  // fill in the earlier slider test is resized through anchorMax instead.
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  slider->fillRect = fill->gameObject();
  slider->SetValue(0);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0) << "nothing of the fill shows at 0";
  EXPECT_FLOAT_EQ(fill->transform().anchorMax.x, 1) << "the fill keeps the whole track";
  // The range is left at its defaults, under which a value of 0.25 is also a quarter of the track.
  slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(fill->transform().anchorMin.x, 0);
}

TEST_F(Controls, InputFieldTakesTypedTextUpToItsLimit) {
  auto* box = MakeImage(canvas, "box", {540, 800}, {400, 80});
  auto* field = box->gameObject()->AddComponent<InputField>();
  auto* label = GameObject::Create("label", box->gameObject())->AddComponent<Text>();
  auto* hint = GameObject::Create("hint", box->gameObject())->AddComponent<Text>();
  field->textComponent = label;
  field->placeholder = hint;
  field->characterLimit = 5;
  std::string ended;
  int changes = 0;
  field->onValueChanged.AddListener([&](const std::string&) { ++changes; });
  field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
  field->OnEnable();
  EXPECT_TRUE(hint->enabled());

  Input::TypeText("ignored");
  EXPECT_EQ(field->text(), "") << "not focused yet";
  EXPECT_TRUE(Input::Click(box->gameObject()));
  EXPECT_TRUE(field->isFocused());
  // The limit of 5 counts characters and not bytes: h, é, l, l, o take six bytes, and " world" is
  // dropped.
  Input::TypeText("h\xC3\xA9llo world");  // é is one character
  EXPECT_EQ(field->text(), "h\xC3\xA9llo");
  EXPECT_EQ(label->text, "h\xC3\xA9llo");
  EXPECT_FALSE(hint->enabled());
  // Four presses remove o, l, l and é. Taking one byte at a time would leave half of é behind.
  Input::PressKey(Key::Backspace);
  Input::PressKey(Key::Backspace);
  Input::PressKey(Key::Backspace);
  Input::PressKey(Key::Backspace);
  EXPECT_EQ(field->text(), "h") << "backspace removes whole characters";
  Input::TypeText("<b>");
  EXPECT_FALSE(label->supportRichText) << "typed text is never markup";
  Input::PressKey(Key::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, "h<b>");
  // One change for the first accepted TypeText, four for the backspaces and one for "<b>". A typed
  // string counts once however long it is, and neither the ignored text nor Return counts.
  EXPECT_EQ(changes, 6);

  field->contentType = InputField::ContentType::IntegerNumber;
  field->SetText("-12a3.5");
  // The a and the dot are dropped before the limit of 5 is applied. Cutting to five characters
  // first would leave "-12a3" and so "-123".
  EXPECT_EQ(field->text(), "-1235");
}

TEST_F(Controls, ScrollRectDragsContentWithinItsEdges) {
  auto* view = MakeImage(canvas, "view", {540, 960}, {400, 400});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  auto* content = GameObject::Create("content", view->gameObject());
  auto& t = content->transform();
  // Anchored and pivoted at the view's top edge, the content has anchoredPosition.y equal to the
  // distance scrolled. It is 1200 high in a view of 400, which leaves 800 to scroll.
  t.anchorMin = {0, 1};
  t.anchorMax = {1, 1};
  t.pivot = {0.5f, 1};
  t.sizeDelta = {0, 1200};
  scroll->content = content;
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "starts at the top";
  Input::Drag({540, 900}, {540, 1100});  // pull up by 200
  EXPECT_FLOAT_EQ(t.anchoredPosition.y, 200);
  // 1 - 200 / 800 = 0.75, as 1 is the top and 0 the bottom.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);
  // Two drags of 359 would bring 200 to 918, past the end at 800. Both start and end inside the
  // view, which spans y 760 to 1160.
  Input::Drag({540, 800}, {540, 1159});
  Input::Drag({540, 800}, {540, 1159});
  EXPECT_FLOAT_EQ(t.anchoredPosition.y, 800) << "clamped at the bottom end";
  EXPECT_FLOAT_EQ(t.anchoredPosition.x, 0) << "not horizontal";
  // Three drags of 400 back would reach -400, so the top end has to clamp too.
  Input::Drag({540, 1100}, {540, 700});
  Input::Drag({540, 1100}, {540, 700});
  Input::Drag({540, 1100}, {540, 700});
  EXPECT_FLOAT_EQ(t.anchoredPosition.y, 0);
}

TEST_F(Controls, ScrollDragStartedOnAButtonCancelsItsClick) {
  auto* view = MakeImage(canvas, "view", {540, 960}, {400, 400});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  auto* content = GameObject::Create("content", view->gameObject());
  content->transform().Stretch();
  // On stretched anchors sizeDelta is added to the view's size, making the content 400 + 800 =
  // 1200 high and so scrollable.
  content->transform().sizeDelta = {0, 800};
  scroll->content = content;
  int clicks = 0;
  auto* b = MakeButton(content, "item", {200, 600}, {100, 100}, &clicks);
  const Vector2 p = Input::ScreenPointOf(b->gameObject());
  Input::Drag(p, p + Vector2{0, 100});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b->isPressed());
}

TEST_F(Controls, ParticlesBurstAndRepeatWithTheSameSeed) {
  // Plays one effect from start to end and returns where its fourth particle was after the second
  // burst. Both lifetime bounds are 2, so the counts do not depend on the seed: 10 at the start,
  // 15 once the burst at 0.5 s has come, and none at about 3.6 s, since the last ones die at 2.5
  // s.
  auto run = [&](int seed) {
    auto* o = GameObject::Create("fx", canvas);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->seed = seed;
    ps->burstTimes = {0, 0.5f};
    ps->burstCounts = {10, 5};
    ps->startLifetime = {2, 2};
    ps->duration = 1;
    Application::Step();
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_TRUE(ps->isPlaying());
    Application::RunFor(0.6);
    EXPECT_EQ(ps->particleCount(), 15);
    const Vector2 first = ps->particles()[3].position;
    Application::RunFor(3);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    Destroy(o);
    return first;
  };
  // The declarators are evaluated from left to right, so the runs follow one another. Equal
  // results for seed 7 show that an earlier run leaves nothing behind that shifts the next.
  const Vector2 a = run(7), b = run(7), c = run(8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}
