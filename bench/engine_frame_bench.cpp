// One frame of the engine: the scheduler's tick (component updates, tweens, end-of-frame work)
// plus a render, for a scene of 500 nodes with 100 running tweens.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchLoop.h"
#include "engine/platform/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace {

using engine::Node;
using engine::Vec2;

// Times whole frames of a synthetic scene that is built once per run, outside the timed loop. The
// scene's constructor lays out panels and items, gives some a component and others an endless
// tween, then runs two frames so the work is already going when timing starts. Each timed pass
// advances the scheduler by one frame and then draws, once with the null renderer and once with
// SDL offscreen, so both figures include the update.
constexpr int kNodes = 500;
constexpr int kTweens = 100;
constexpr int kSpinners = 100;
constexpr int kTexts = 50;

// A component with per-frame work: turns its node a little each frame.
class Spinner final : public engine::Component {
 public:
  // Scales the turn by the frame's time: a delta of 1/60 s adds 0.75 to the rotation. The sum is
  // never wrapped, so it keeps growing.
  void Update(const engine::FrameInfo& frame) override {
    Transform().localRotation += static_cast<float>(frame.DeltaSeconds() * 45.0);
  }
};

// 500 nodes in 50 panels of 9 children (plus the panels themselves), coloured rectangles with
// some labels; 100 of them spin in Update and 100 are moved by looping tweens.
struct BenchScene : bench_scene::BenchLoop {
  BenchScene() {
    int made = 0;
    int spinners = 0;
    int tweened = 0;
    int texts = 0;
    // A panel counts as a node too, so each pass adds 1 + 9 = 10 and 500 nodes take exactly 50
    // panels. Panel 7 lands in column 2, row 1, at (0, -620).
    for (int panelIndex = 0; made < kNodes; ++panelIndex) {
      Node* panel = scene.Root()->AddChild("Panel" + std::to_string(panelIndex));
      panel->Transform().anchoredPosition = {static_cast<float>((panelIndex % 5) * 200 - 400),
                                             static_cast<float>((panelIndex / 5) * 180 - 800)};
      panel->Transform().sizeDelta = {190.0f, 170.0f};
      panel->AddComponent<engine::Image>()->color = engine::Color::FromHex(0x2B2160);
      ++made;
      for (int i = 0; i < 9 && made < kNodes; ++i, ++made) {
        Node* node = panel->AddChild("Item");
        node->Transform().anchoredPosition = {static_cast<float>((i % 3) * 60 - 60),
                                              static_cast<float>((i / 3) * 50 - 50)};
        node->Transform().sizeDelta = {50.0f, 40.0f};
        auto* image = node->AddComponent<engine::Image>();
        image->color = engine::Color::FromHex(0xF5C242);
        image->cornerRadius = (i % 2) ? 8.0f : 0.0f;
        if (texts < kTexts && i == 4) {
          node->AddComponent<engine::Text>(std::to_string(texts), 24.0f)->color =
              engine::Color::FromHex(0x14122B);
          ++texts;
        }
        // Items 1 and 5 of a panel spin while 2 and 6 bob, so 50 panels give exactly 100 of each.
        // Item 4, the labelled one, does neither.
        if (spinners < kSpinners && i % 4 == 1) {
          node->AddComponent<Spinner>();
          ++spinners;
        } else if (tweened < kTweens && i % 4 == 2) {
          StartBob(node);
          ++tweened;
        }
      }
    }
    // Fill up whichever count the layout fell short of.
    for (Node* node : scene.Root()->Children()) {
      if (tweened >= kTweens) break;
      StartBob(node);
      ++tweened;
    }
    scheduler.AdvanceFrames(2);  // everything started
  }

  // The end point is taken from the position at the time of the call, so place the node first. The
  // lambdas hold a raw pointer to its transform, so the node must stay alive while the tween runs.
  void StartBob(Node* node) {
    engine::RectTransform* rect = &node->Transform();
    auto tween = std::make_shared<engine::ValueTween<Vec2>>(
        [rect] { return rect->anchoredPosition; }, [rect](Vec2 p) { rect->anchoredPosition = p; },
        rect->anchoredPosition + Vec2{0.0f, 20.0f}, 0.8);
    tween->SetTarget(node);
    // Endless loops keep the number of active tweens steady however many frames are timed.
    tween->SetLoops(-1, engine::LoopType::Yoyo);
    tweens.Add(tween);
  }
};

void BM_FrameTickAndNullRender(benchmark::State& state) {
  BenchScene bench;
  engine::NullRenderer renderer;
  for (auto _ : state) {
    bench.scheduler.AdvanceFrames(1);
    renderer.Render(bench.scene);
    benchmark::DoNotOptimize(renderer.LastFrame().images);
  }
  state.counters["nodes"] = static_cast<double>(renderer.LastFrame().nodesVisited);
  state.counters["tweens"] = static_cast<double>(bench.tweens.ActiveCount());
}
BENCHMARK(BM_FrameTickAndNullRender)->Unit(benchmark::kMicrosecond);

void BM_SdlRendererOffscreen(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  BenchScene bench;
  const int width = static_cast<int>(state.range(0));
  // Multiplying before dividing keeps the integer height exact: 540 gives 960 and 1080 gives 1920.
  auto renderer = engine::SdlRenderer::CreateOffscreen({}, width, width * 16 / 9);
  if (!renderer) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  for (auto _ : state) {
    bench.scheduler.AdvanceFrames(1);
    renderer->Render(bench.scene);
  }
  state.counters["images"] = static_cast<double>(renderer->LastFrame().images);
  state.counters["texts"] = static_cast<double>(renderer->LastFrame().texts);
}
BENCHMARK(BM_SdlRendererOffscreen)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
