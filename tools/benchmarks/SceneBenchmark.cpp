/*
 * Times the scene's own overhead: a frame with many entities of which few have work to do, and the
 * copying of a template with a tree of entities. The two small components supply the load, one
 * with fields to copy and the other with a frame hook.
 */
#include "engine/Scene/Hooks.h"
#include "engine/Scene/Loop.h"
#include "engine/Scene/Scene.h"

#include <benchmark/benchmark.h>

namespace Engine {

namespace {

struct IdlePart final : Component {
    Ref<Transform> target;
    std::string label = "part";
    float speed = 1;

    static void Describe(TypeBuilder<IdlePart>& type) {
        type.Field("target", &IdlePart::target).Field("label", &IdlePart::label).Field("speed", &IdlePart::speed);
    }
};
ENGINE_TYPE(IdlePart, Component);

struct TickingPart final : Component {
    float age = 0;

    void OnFrame() override { age += Time::Delta(); }
};
ENGINE_TYPE(TickingPart, Component);

void FrameOf10000IdleAnd1000TickingEntities(benchmark::State& state) {
    for (int i = 0; i < 10'000; ++i) {
        Entity::Create("Idle").AddComponent<IdlePart>();
        // Every tenth pass adds a ticking entity, which makes 1,000 beside the 10,000 idle ones.
        if (i % 10 == 0) Entity::Create("Ticking").AddComponent<TickingPart>();
    }
    for (auto _ : state) Loop::Step();
    Loop::Shutdown();
}
BENCHMARK(FrameOf10000IdleAnd1000TickingEntities)->Unit(benchmark::kMicrosecond);

void InstantiateTemplateOf200Entities(benchmark::State& state) {
    Scene dormant("Template");
    Entity& root = dormant.CreateEntity("Root");
    for (int i = 1; i < 200; ++i) {
        // Parts 1 to 19 hang on the root and the other 180 are spread over those 19: part 20 goes
        // under child 1, part 38 under child 0. With the root that makes 200.
        Entity& parent = i < 20 ? root : root.Child(i % 19);
        parent.CreateChild("Part").AddComponent<IdlePart>().target = parent.GetTransform();
    }
    for (auto _ : state) {
        Entity& instance = Instantiate(root);
        state.PauseTiming();
        // Destroyed off the clock, so that copies neither pile up nor count towards the time.
        Hooks::DestroyNow({instance});
        state.ResumeTiming();
    }
    Loop::Shutdown();
}
BENCHMARK(InstantiateTemplateOf200Entities)->Unit(benchmark::kMicrosecond);

}

}
