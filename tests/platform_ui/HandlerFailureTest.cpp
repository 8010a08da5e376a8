// A pointer handler or a click listener that throws is reported with its object and
// component; the gesture and the next ones are delivered as usual.
#include <gmock/gmock.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/Input.h"
#include "platform/ui/PointerEvents.h"
#include "support/DiagnosticsCapture.h"

using namespace Platform;
using ::testing::ElementsAre;

namespace {

// Takes every part of a drag; each hook throws the first time it is called.
class Pad : public Behaviour,
            public IPointerDownHandler,
            public IPointerUpHandler,
            public IBeginDragHandler,
            public IDragHandler,
            public IEndDragHandler {
 public:
  // The error report names the component by this string, as in "OnDrag of Pad".
  std::string_view TypeName() const override { return "Pad"; }
  void OnPointerDown(PointerEventData&) override { Hook("OnPointerDown"); }
  void OnPointerUp(PointerEventData&) override { Hook("OnPointerUp"); }
  void OnBeginDrag(PointerEventData&) override { Hook("OnBeginDrag"); }
  void OnDrag(PointerEventData&) override { Hook("OnDrag"); }
  void OnEndDrag(PointerEventData&) override { Hook("OnEndDrag"); }
  std::vector<std::string> calls;

 private:
  // Records the call before it may throw, so calls also lists the hooks that failed.
  void Hook(const std::string& name) {
    calls.push_back(name);
    // insert() returns true in second only when the name is new, so a hook throws on its first
    // call and passes from then on.
    if (thrown_.insert(name).second) throw std::runtime_error("bad " + name);
  }
  std::set<std::string> thrown_;
};

class HandlerFailure : public UiTest {
 protected:
  // Messages of Error level alone, in the order they were captured; entries of other levels do not
  // disturb the comparisons.
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (auto& e : diagnostics.entries)
      if (e.level == Diagnostics::Level::Error) out.push_back(e.message);
    return out;
  }
  TestSupport::DiagnosticsCapture diagnostics;
};

}  // namespace

TEST_F(HandlerFailure, AThrowingClickListenerIsReportedAndClicksGoOn) {
  auto* canvas = MakeCanvas("Canvas", "Base1");
  int plays = 0, others = 0;
  auto* play = MakeButton(canvas, "Play", {300, 960}, {200, 120}, &plays);
  play->onClick.AddListener([] { throw std::runtime_error("no round to start"); });
  MakeButton(canvas, "Other", {800, 960}, {200, 120}, &others);

  EXPECT_TRUE(Input::Click(play->gameObject()));
  EXPECT_EQ(plays, 1);
  // The report holds the handler, the component type, the object's path from its canvas and the
  // text of the exception.
  EXPECT_THAT(errors(), ElementsAre("OnPointerClick of Button on 'Canvas/Play' threw: no round to start"));
  // The listener throws on this click too. plays still reaches 2, so neither the button nor the
  // input is left stuck by the first failure.
  EXPECT_TRUE(Input::Click(play->gameObject())) << "the press was released: the button still clicks";
  EXPECT_TRUE(Input::Click(canvas->Find("Other")));
  EXPECT_EQ(plays, 2);
  EXPECT_EQ(others, 1);
}

TEST_F(HandlerFailure, EveryPartOfADragArrivesThoughEachThrew) {
  auto* canvas = MakeCanvas("Canvas", "Base1");
  auto* pad = MakeImage(canvas, "Pad", {540, 960}, {600, 600})->gameObject()->AddComponent<Pad>();
  // Input::Drag is called with 2 steps, hence two OnDrag calls. The pointer goes up before the
  // drag ends.
  const std::vector<std::string> gesture = {"OnPointerDown", "OnBeginDrag", "OnDrag", "OnDrag", "OnPointerUp",
                                            "OnEndDrag"};
  EXPECT_NO_THROW(Input::Drag({400, 960}, {700, 960}, 2));
  EXPECT_EQ(pad->calls, gesture);
  // Five errors for six calls, because the second OnDrag no longer throws. They also show that an
  // exception in one hook does not keep the following ones from being called.
  EXPECT_THAT(errors(), ElementsAre("OnPointerDown of Pad on 'Canvas/Pad' threw: bad OnPointerDown",
                                    "OnBeginDrag of Pad on 'Canvas/Pad' threw: bad OnBeginDrag",
                                    "OnDrag of Pad on 'Canvas/Pad' threw: bad OnDrag",
                                    "OnPointerUp of Pad on 'Canvas/Pad' threw: bad OnPointerUp",
                                    "OnEndDrag of Pad on 'Canvas/Pad' threw: bad OnEndDrag"));
  // The record and the errors are cleared, but the pad still remembers which hooks have thrown.
  // The second drag therefore runs without exceptions and must add no error.
  pad->calls.clear();
  diagnostics.entries.clear();
  Input::Drag({400, 960}, {700, 960}, 2);
  EXPECT_EQ(pad->calls, gesture) << "the next drag is delivered whole";
  EXPECT_TRUE(errors().empty());
}
