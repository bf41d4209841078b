/*
 * Times the dispatch of one signal to ten subscribed listeners and reports how many allocations
 * the whole run of dispatches made. The listeners add up the points they receive, which lets the
 * benchmark check afterwards that signals arrived.
 */
#include "framework/Core/Signals/Core/SignalBus.h"
#include "tools/benchmarks/Allocations.h"

#include <benchmark/benchmark.h>

namespace Benchmarks {

using namespace Engine;
using namespace Velmor::Core;

namespace {

struct ScoreSignal : ISignal {
    int points;
};

struct ScoreKeeper : Object {
    static void Describe(TypeBuilder<ScoreKeeper>& type) { type.Attribute(SignalReceiver(&ScoreKeeper::OnScore)); }

    void OnScore(const ScoreSignal& signal) { total += signal.points; }

    int64_t total = 0;
};
ENGINE_TYPE(ScoreKeeper, Object);

/// Should take under 200 ns and allocate nothing.
void DispatchSignalToTenListeners(benchmark::State& state) {
    std::array<ScoreKeeper, 10> keepers;
    for (ScoreKeeper& keeper : keepers) SignalBus<ScoreSignal>::Subscribe(&keeper);

    // Read after subscribing, so that allocations made by the subscriptions stay out of the count.
    const int64_t allocationsBefore = AllocationCount();
    for (auto _ : state) SignalBus<ScoreSignal>::Dispatch({.points = 1});
    const int64_t allocations = AllocationCount() - allocationsBefore;

    state.counters["allocations"] = static_cast<double>(allocations);
    // Each dispatch adds one point, so the last listener's total must equal the number of
    // iterations.
    if (keepers.back().total != state.iterations()) state.SkipWithError("A listener missed signals.");
}
BENCHMARK(DispatchSignalToTenListeners);

}

}
