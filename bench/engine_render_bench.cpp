// One frame of a storage-tab-like screen drawn from the real art (bench/RealArtScene.h) at the
// window's 540 x 960: the update and tweens, the SDL offscreen draw with the renderer's fast
// paths, and the same draw with them off (every primitive as general geometry and rotated
// copies). Run with STARSPIN_CONTENT_DIR set to the content folder (or from the source root).
//
// Besides the benchmarks:
//   bench_engine_render_bench --png FILE [--reference]   draws one frame into FILE
//   bench_engine_render_bench --diff A.png B.png [OUT]    compares two frames pixel by pixel
//                                                         (OUT: a picture of where they differ)
#include <benchmark/benchmark.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "RealArtScene.h"
#include "engine/platform/Log.h"
#include "engine/render/ImageDiff.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SdlRenderer.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

std::unique_ptr<engine::SdlRenderer> MakeRenderer(bool fastPaths) {
  engine::SdlRendererSettings settings;
  settings.contentRoot = bench_scene::ContentFolder();
  settings.fastPaths = fastPaths;
  return engine::SdlRenderer::CreateOffscreen(settings, kWidth, kHeight);
}

void BM_RealArtUpdateAndTweens(benchmark::State& state) {
  bench_scene::RealArtScene bench;
  for (auto _ : state) bench.scheduler.AdvanceFrames(1);
  state.counters["tweens"] = static_cast<double>(bench.tweens.ActiveCount());
}
BENCHMARK(BM_RealArtUpdateAndTweens)->Unit(benchmark::kMicrosecond);

void DrawFrames(benchmark::State& state, bool fastPaths) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  bench_scene::RealArtScene bench;
  auto renderer = MakeRenderer(fastPaths);
  if (!renderer) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  renderer->Render(bench.scene);  // rasterise the art once
  for (auto _ : state) {
    state.PauseTiming();
    bench.scheduler.AdvanceFrames(1);
    state.ResumeTiming();
    renderer->Render(bench.scene);
  }
  state.counters["images"] = static_cast<double>(renderer->LastFrame().images);
  state.counters["texts"] = static_cast<double>(renderer->LastFrame().texts);
  state.counters["missing"] = static_cast<double>(renderer->LastFrame().missingSprites);
}

void BM_RealArtDraw540(benchmark::State& state) { DrawFrames(state, true); }
BENCHMARK(BM_RealArtDraw540)->Unit(benchmark::kMillisecond);

void BM_RealArtDraw540GeneralPaths(benchmark::State& state) { DrawFrames(state, false); }
BENCHMARK(BM_RealArtDraw540GeneralPaths)->Unit(benchmark::kMillisecond);

// The collection grid's cards alone: twelve 256-unit cards (an opaque rounded frame and the well
// inside it) with a round, see-through, outlined badge on each, drawn at 540 x 960.
void BM_RoundedCardsDraw540(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  bench_scene::BenchLoop loop;
  for (int card = 0; card < 12; ++card) {
    const engine::Vec2 centre{220.0f + 320.0f * static_cast<float>(card % 3), 1500.0f - 300.0f * static_cast<float>(card / 3)};
    bench_scene::RealArtScene::Panel(loop.scene.Root(), "Frame", {256, 256}, centre, 0x3b3470, 1.0f, 30.0f);
    bench_scene::RealArtScene::Panel(loop.scene.Root(), "Well", {248, 248}, centre, 0x0b0a1a, 1.0f, 26.0f);
    engine::Image* badge = bench_scene::RealArtScene::Panel(loop.scene.Root(), "Badge", {90, 90},
                                                            centre + engine::Vec2{70, 70}, 0x0b0a1a, 0.85f, 45.0f);
    badge->outlineColor = engine::Color::FromHex(0xf5c542);
    badge->outlineWidth = 3.0f;
  }
  auto renderer = MakeRenderer(true);
  if (!renderer) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  renderer->Render(loop.scene);
  for (auto _ : state) renderer->Render(loop.scene);
}
BENCHMARK(BM_RoundedCardsDraw540)->Unit(benchmark::kMillisecond);

int WritePng(const char* path, bool fastPaths) {
  bench_scene::RealArtScene bench;
  bench.scheduler.AdvanceFrames(10);
  auto renderer = MakeRenderer(fastPaths);
  if (!renderer) return 1;
  // The steady state: sizes seen in two frames in a row are rasterised exactly.
  for (int frame = 0; frame < 3; ++frame) renderer->Render(bench.scene);
  if (!renderer->SavePng(path)) return 1;
  std::printf("wrote %s (%zu images, %zu texts, %zu missing sprites)\n", path,
              renderer->LastFrame().images, renderer->LastFrame().texts,
              renderer->LastFrame().missingSprites);
  return 0;
}

// Writes `a` dimmed with the pixels that differ beyond the tolerance in red.
void WriteDiffPicture(const char* a, const char* b, const char* out) {
  engine::SurfacePtr left(IMG_Load(a));
  engine::SurfacePtr right(IMG_Load(b));
  if (!left || !right || left->w != right->w || left->h != right->h) return;
  engine::SurfacePtr l(SDL_ConvertSurfaceFormat(left.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  engine::SurfacePtr r(SDL_ConvertSurfaceFormat(right.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  for (int y = 0; y < l->h; ++y) {
    auto* rowL = reinterpret_cast<Uint32*>(static_cast<Uint8*>(l->pixels) + y * l->pitch);
    const auto* rowR = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(r->pixels) + y * r->pitch);
    for (int x = 0; x < l->w; ++x) {
      int largest = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        largest = std::max(largest, std::abs(static_cast<int>((rowL[x] >> shift) & 0xFF) -
                                             static_cast<int>((rowR[x] >> shift) & 0xFF)));
      }
      const Uint32 grey = ((rowL[x] >> 8) & 0xFF) / 3;
      rowL[x] = largest > engine::ImageDiff::kDefaultTolerance ? 0xFFFF0000u : (0xFF000000u | grey << 16 | grey << 8 | grey);
    }
  }
  IMG_SavePNG(l.get(), out);
}

int Diff(const char* a, const char* b, const char* picture) {
  if (picture) WriteDiffPicture(a, b, picture);
  const engine::ImageDiff diff = engine::DiffPngFiles(a, b);
  if (!diff.compared) {
    std::printf("cannot compare: %s\n", diff.problem.c_str());
    return 2;
  }
  std::printf("%d x %d: %zu pixels differ (%.4f %%), largest channel difference %d, %zu differ by more than %d\n",
              diff.width, diff.height, diff.differing, 100.0 * static_cast<double>(diff.differing) / diff.Pixels(),
              diff.maxDelta, diff.beyondTolerance, diff.tolerance);
  return diff.beyondTolerance == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--png") == 0) {
    const bool reference = argc >= 4 && std::strcmp(argv[3], "--reference") == 0;
    return WritePng(argv[2], !reference);
  }
  if (argc >= 4 && std::strcmp(argv[1], "--diff") == 0) return Diff(argv[2], argv[3], argc >= 5 ? argv[4] : nullptr);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
