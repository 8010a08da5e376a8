// Frame cost of a four-card game screen: 100 tiles (a button with an image and a number text),
// 20 running tweens and 10 routines. Measured side by side with an empty frame: update only
// (headless, nothing drawn) and update plus software rendering at 540 x 960.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/anim/Shortcuts.h"
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRenderer.h"

using namespace Platform;

namespace {

// Load for the routine scheduler: one endless routine per component, waking either by simulated
// time or on every frame.
class Ticker : public Behaviour {
 public:
  explicit Ticker(bool bySeconds) : bySeconds_(bySeconds) {}
  void Start() override { StartCoroutine(Loop()); }
  int ticks = 0;

 private:
  Routine Loop() {
    // Each pass must reach a co_await; without one the loop would never hand control back to the
    // frame.
    for (;;) {
      if (bySeconds_) co_await Wait::Seconds(0.05);
      else co_await Wait::Frame();
      ++ticks;
    }
  }
  bool bySeconds_;
};

// Places a child by its lower left corner. With both anchors and the pivot at (0, 0),
// anchoredPosition is the distance from the parent's lower left corner, and sizeDelta is the size
// itself because the anchors coincide.
GameObject* Rect(const std::string& name, GameObject* parent, Vector2 lowerLeft, Vector2 size) {
  auto* o = GameObject::Create(name, parent);
  auto& t = o->transform();
  t.anchorMin = t.anchorMax = {0, 0};
  t.pivot = {0, 0};
  t.anchoredPosition = lowerLeft;
  t.sizeDelta = size;
  return o;
}

void BuildGameScreen() {
  // Static, so the font and the sprites are made on the first call and shared by all later
  // repetitions.
  static auto font = Font::LoadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  static auto tileSprite = Sprite::FromTexture(Texture2D::Solid(96, 96, {1, 1, 1}), "tile");
  static auto boardSprite = Sprite::FromTexture(Texture2D::Solid(64, 64, {0.2f, 0.3f, 0.8f}), "board");
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>()->sortingLayerName = "Base1";
  canvas->AddComponent<Image>()->color = {0.1f, 0.5f, 0.3f};
  int tween = 0;
  for (int card = 0; card < 4; ++card) {
    // Two columns and two rows of boards: card 3 stands at (40 + 520, 200 + 800) = (560, 1000).
    const Vector2 at{40.f + (card % 2) * 520.f, 200.f + (card / 2) * 800.f};
    auto* board = Rect("Board" + std::to_string(card), canvas, at, {480, 560});
    board->AddComponent<Image>()->sprite = boardSprite;
    for (int i = 0; i < 25; ++i) {
      // Five tiles to a row, 94 apart and 88 wide, which leaves gaps of 6. Tile 7 is in column 2,
      // row 1, at (198, 104).
      auto* tile = Rect("Tile" + std::to_string(i), board, {10.f + (i % 5) * 94.f, 10.f + (i / 5) * 94.f}, {88, 88});
      // The tween has to scale a tile about its middle. Moving the pivot there would shift the
      // tile by half its size, so 44 = 88 / 2 is added to keep it in place.
      tile->transform().pivot = {0.5f, 0.5f};
      tile->transform().anchoredPosition += Vector2{44, 44};
      auto* img = tile->AddComponent<Image>();
      img->sprite = tileSprite;
      img->color = {1, 0.9f, 0.6f};
      tile->AddComponent<Button>();
      auto* label = GameObject::Create("Num", tile);
      label->transform().Stretch();
      auto* text = label->AddComponent<Text>();
      text->font = font;
      text->fontSize = 44;
      text->alignment = TextAnchor::MiddleCenter;
      text->color = {0.1f, 0.1f, 0.1f};
      // Numbers run on from card to card: tile 24 of card 3 shows 1 + 75 + 24 = 100.
      text->text = std::to_string(1 + card * 25 + i);
      // Keeps the label from taking pointer hits meant for the button under it.
      text->raycastTarget = false;
      // The first tile of each row: 5 on each of 4 cards, just the 20 tweens allowed. Their
      // durations go from 0.4 to 1.35 s, so they do not run in step.
      if (i % 5 == 0 && tween < 20) {
        DOScale(tile->transform(), 1.15f, 0.4f + 0.05f * tween).SetLoops(-1, LoopType::Yoyo);
        ++tween;
      }
    }
  }
  // Even numbers wait by seconds, odd ones by frame: five of each.
  for (int i = 0; i < 10; ++i) canvas->AddComponent<Ticker>(i % 2 == 0);
}

// Repetitions share one process, so everything is set anew. The old target is released even when
// nothing will be drawn, or an update-only run could inherit the target of a rendering run.
void Boot(bool scene, bool render) {
  Application::Reset();
  Application::SetHeadless(true);
  UIRenderer::ReleaseTarget();
  if (render) UIRenderer::CreateOffscreen(540, 960);
  UIRenderer::renderEveryFrame = render;
  if (scene) BuildGameScreen();
  Application::Step(10);  // starts, first bakes
}

// Boot runs before the loop, so building the scene is not timed. The counters are read before the
// reset and the release, while the scene and the target still exist.
void Frames(benchmark::State& state, bool scene, bool render) {
  Boot(scene, render);
  for (auto _ : state) Application::Frame(Application::headlessDelta);
  state.counters["graphics"] = UIRenderer::drawnGraphics();
  state.counters["drawCalls"] = UIRenderer::drawCalls();
  Application::Reset();
  UIRenderer::ReleaseTarget();
}

void BM_EmptyFrame_Update(benchmark::State& s) { Frames(s, false, false); }
void BM_GameScreen_Update(benchmark::State& s) { Frames(s, true, false); }
void BM_EmptyFrame_UpdateAndRender(benchmark::State& s) { Frames(s, false, true); }
void BM_GameScreen_UpdateAndRender(benchmark::State& s) { Frames(s, true, true); }

}  // namespace

// Medians over repetitions; the unit is a frame.
BENCHMARK(BM_EmptyFrame_Update)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_GameScreen_Update)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_EmptyFrame_UpdateAndRender)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_GameScreen_UpdateAndRender)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
