#include "app/Mirrowen.h"
#include "engine/Content/Content.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Loop.h"

#include <benchmark/benchmark.h>

namespace Engine {

namespace {

void ShowScreen(std::string_view path) {
    for (const std::filesystem::path& folder : Mirrowen::Options().contentFolders) Content::Mount(folder);
    Instantiate(Content::LoadTemplate(path));
    for (int frame = 0; frame < 60; ++frame) Loop::Step();
}

void PaintScreen(benchmark::State& state, std::string_view path) {
    ShowScreen(path);
    Overlay overlay;
    for (auto _ : state) {
        overlay.Clear();
        Renderer::OnOverlay(overlay);
    }
    state.counters["draws"] = static_cast<double>(overlay.Batches().size());
    Loop::Shutdown();
}
BENCHMARK_CAPTURE(PaintScreen, Hud, "Ui/Samples/Hud")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintScreen, WinCard, "Ui/Samples/WinCard")->Unit(benchmark::kMicrosecond);

/// With all its sprites and glyphs still to be rasterised.
void PaintWinCardForTheFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Loop::Shutdown();
        ShowScreen("Ui/Samples/WinCard");
        Overlay overlay;
        state.ResumeTiming();
        Renderer::OnOverlay(overlay);
    }
    Loop::Shutdown();
}
BENCHMARK(PaintWinCardForTheFirstTime)->Unit(benchmark::kMillisecond);

}

}
