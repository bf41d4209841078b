/*
 * Times the painting of whole screens into an overlay, and the atlas that keeps rasterised parts.
 * One benchmark paints a settled screen again and again, another shuts everything down between
 * paints to measure the first one, and the last drives an atlas directly with parts of made-up
 * sizes.
 */
#include "app/Mirrowen.h"
#include "engine/Content/Content.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Loop.h"
#include "engine/Ui/Graphics/Atlas.h"

#include <benchmark/benchmark.h>

namespace Engine {

namespace {

void ShowScreen(std::string_view path) {
    for (const std::filesystem::path& folder : Mirrowen::Options().contentFolders) Content::Mount(folder);
    Instantiate(Content::LoadTemplate(path));
    // Sixty frames let the screen settle before it is painted.
    for (int frame = 0; frame < 60; ++frame) Loop::Step();
}

void PaintScreen(benchmark::State& state, std::string_view path) {
    ShowScreen(path);
    Overlay overlay;
    for (auto _ : state) {
        // Without this the batches of earlier iterations would pile up, and the counter below
        // would not tell the draws of one paint.
        overlay.Clear();
        Renderer::FillOverlay(overlay);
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
        // Comes before the screen is shown, to drop what the previous iteration left; showing the
        // screen then mounts the content folders again.
        Loop::Shutdown();
        ShowScreen("Ui/Samples/WinCard");
        Overlay overlay;
        state.ResumeTiming();
        Renderer::FillOverlay(overlay);
    }
    Loop::Shutdown();
}
BENCHMARK(PaintWinCardForTheFirstTime)->Unit(benchmark::kMillisecond);

/// A screen that opens over another: a page holds 500 parts of the sizes of glyphs and icons, of which the next frame
/// asks for a fifth, and 400 new ones.
void MakeRoomInTheAtlasForAScreen(benchmark::State& state) {
    uint32_t seed = 1;
    // The shift keeps the upper 16 bits, a value from 0 to 65535, so the remainder is never
    // negative. The fixed seed gives the same sequence on each run.
    const auto next = [&](int below) { return static_cast<int>((seed = seed * 1664525 + 1013904223) >> 16) % below; };
    std::vector<glm::ivec2> sizes(900);
    for (glm::ivec2& size : sizes)
        size = next(8) == 0 ? glm::ivec2(20 + next(60), 20 + next(60)) : glm::ivec2(6 + next(20), 10 + next(20));
    const auto ask = [&](Atlas& atlas, int first, int end) {
        for (int part = first; part < end; ++part) {
            const glm::ivec2 size = sizes[part];
            // The key is the address of the list with the part's index, so asking for an index
            // again means the same part.
            atlas.Get({&sizes, {part}}, [size] { return Stamp{Picture(size.x, size.y, {255, 255, 255, 255})}; });
        }
        atlas.Rasterize();
    };
    for (auto _ : state) {
        state.PauseTiming();
        Atlas atlas;
        ask(atlas, 0, 500);
        atlas.NextFrame();
        atlas.NextFrame();
        state.ResumeTiming();
        // Parts 400 to 499 are already in the atlas, and 500 to 899 are new.
        ask(atlas, 400, 900);
        if (atlas.IsCrowded()) state.SkipWithError("the atlas started afresh");
    }
}
BENCHMARK(MakeRoomInTheAtlasForAScreen)->Unit(benchmark::kMillisecond);

}

}
