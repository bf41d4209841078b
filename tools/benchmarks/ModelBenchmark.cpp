/*
 * Times how long models and levels take to build, from content on disk and from a floor plan in
 * memory. The cold builds mount the content, load one thing and count its triangles, then shut
 * down off the clock so that the next iteration loads it all again. The floor plan benchmark
 * mounts once and rebuilds only the level.
 */
#include "app/Mirrowen.h"
#include "engine/Content/Content.h"
#include "engine/Content/SceneLoader.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "engine/Scene/Loop.h"

#include <benchmark/benchmark.h>

namespace Engine {

namespace {

/// From the files to the last mesh, with nothing loaded beforehand.
void BuildFromCold(benchmark::State& state, void (*load)()) {
    size_t triangles = 0;
    for (auto _ : state) {
        for (const std::filesystem::path& folder : Mirrowen::Options().contentFolders) Content::Mount(folder);
        load();
        // Starts over in each iteration, so the counter reports one load and not the sum of them
        // all.
        triangles = 0;
        // Inactive renderers count too. Asking for each mesh's data is part of the timed work.
        for (const Ref<MeshRenderer>& renderer : Scenes::FindAll<MeshRenderer>(EInclude::Inactive))
            triangles += renderer->mesh->Data().indices.size() / 3;

        state.PauseTiming();
        Loop::Shutdown();
        state.ResumeTiming();
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK_CAPTURE(BuildFromCold, Cat, [] {
    Instantiate(Content::LoadTemplate("Characters/Cat/Rig"));
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildFromCold, PetRoom, [] {
    Instantiate(Content::LoadTemplate("Pets/Room"));
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildFromCold, Showroom, [] { SceneLoader::LoadNow("Showroom"); })->Unit(benchmark::kMillisecond);

/// Eleven units wide, with a wall across every sixth row.
void BuildFloorPlan(benchmark::State& state) {
    for (const std::filesystem::path& folder : Mirrowen::Options().contentFolders) Content::Mount(folder);
    std::string plan = "#####E#####\n";
    // For 20 rows this adds rows 1 to 19, with walls at 6, 12 and 18; the first line and the
    // closing wall make 21 lines in all.
    for (int64_t row = 1; row < state.range(0); ++row) plan += row % 6 == 0 ? "###v...####\n" : "#.........#\n";
    const Json fields = Json::Map({{"theme", "Themes/Museum"}, {"plan", plan + "###########"}});
    for (auto _ : state) {
        Entity& level = Entity::Create("Level");
        // Kept inactive while its fields are read, so that the component has its theme and plan by
        // the time the level is activated.
        level.SetActive(false);
        Reader{EJsonMode::Content}.ReadFields(level.AddComponent(*Types::Find("FloorPlan", TypeOf<Component>())),
                                              fields);
        level.SetActive(true);
        // Closes the scenes but does not shut the loop down, since the content is mounted only
        // once, before the iterations.
        Scenes::CloseAll();
    }
    Loop::Shutdown();
}
BENCHMARK(BuildFloorPlan)->ArgName("rows")->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);

}

}
