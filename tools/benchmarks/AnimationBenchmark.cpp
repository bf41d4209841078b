/*
 * Times a frame of the loop while many animations run, once with rigs driven by a blend of clips
 * and once with endless tweens. Each benchmark fills the scene, steps the loop as its measured
 * work and shuts the loop down, so that the next one starts without its entities.
 */
#include "engine/Animation/Animator.h"
#include "engine/Animation/Tween.h"
#include "engine/Content/Content.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/TemporaryFolder.h"
#include "engine/Scene/Loop.h"

#include <benchmark/benchmark.h>

namespace Engine {

namespace {

/// A template whose bones all swing in a blend of two clips.
std::string SwingingRig(int boneCount) {
    std::string bones;
    std::string tracks;
    for (int i = 0; i < boneCount; ++i) {
        bones += fmt::format("{{name: Bone{}}},", i);
        tracks += fmt::format("Bone{}.rotation.x+: {{0: 30, 0.2: -30}},", i);
    }
    // Doubled braces come out of fmt as single ones. The tracks go in twice, so both clips move
    // the same bones, and a Speed of 0.5 lies halfway between the clips at 0 and 1, which keeps
    // both in the blend.
    return fmt::format(R"({{children: [{0}], Animator: {{graph: {{parameters: {{Speed: 0.5}}, states: {{Move: {{
        blend: Speed, clips: {{0: {{loop: true, length: 2, tracks: {{{1}}}}},
                               1: {{loop: true, length: 0.4, tracks: {{{1}}}}}}}}}}}}}}}}})",
                       bones, tracks);
}

void AnimatorFrame(benchmark::State& state) {
    const TemporaryFolder folder;
    Files::Replace(folder / "content/Rig.yaml", SwingingRig(16));
    Content::Mount(folder / "content");
    for (int64_t i = 0; i < state.range(0); ++i) Instantiate(Content::LoadTemplate("Rig"));
    // An untimed step takes the work of the rigs' first frame out of the measurement.
    Loop::Step();
    for (auto _ : state) Loop::Step();
    Loop::Shutdown();
}
BENCHMARK(AnimatorFrame)->ArgName("rigsOf16Bones")->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void TweenFrame(benchmark::State& state) {
    for (int64_t i = 0; i < state.range(0); ++i)
        Tween::ScaleTo(Entity::Create("Coin").GetTransform(), 2, 1).Loops(Tween::Forever, ELoop::Yoyo);
    // The tweens repeat forever, so later iterations have as many to advance as the first.
    for (auto _ : state) Loop::Step();
    Loop::Shutdown();
}
BENCHMARK(TweenFrame)->ArgName("tweens")->Arg(1000)->Unit(benchmark::kMicrosecond);

}

}
