/*
 * Times physics steps and raycasts over a floor of unit boxes. Both benchmarks lay the tiles, make
 * one untimed call to leave first-time work out, and then repeat that same call under the clock.
 */
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RigidBody.h"
#include "engine/Scene/Loop.h"

#include <benchmark/benchmark.h>

namespace Engine {

namespace {

Entity& AddUnitBox(Vec3 position) {
    Entity& entity = Entity::Create("Box");
    entity.GetTransform().SetPosition(position);
    entity.AddComponent<BoxCollider>();
    return entity;
}

/// Tiles of one unit, in rows of 100.
void LayTiles(int64_t count) {
    // At a height of -0.5 a tile's top lies at 0. Tile 250 goes to x 50, z 2.
    for (int64_t i = 0; i < count; ++i) AddUnitBox({i % 100, -0.5f, i / 100});
}

/// One step with crates that each rest on a tile.
void PhysicsStep(benchmark::State& state) {
    LayTiles(state.range(0));
    // Crates stand two units apart, 50 to a row, with their undersides at 0: crate 51 goes to x 2,
    // z 2. Even 1000 crates reach only z 38, well within the 100 rows of 10,000 tiles.
    for (int64_t i = 0; i < state.range(1); ++i) AddUnitBox({i % 50 * 2, 0.5f, i / 50 * 2}).AddComponent<RigidBody>();
    Loop::Step(Time::PhysicsDelta);
    for (auto _ : state) Loop::Step(Time::PhysicsDelta);
    Loop::Shutdown();
}
BENCHMARK(PhysicsStep)
    ->ArgNames({"tiles", "bodies"})
    ->Args({10'000, 0})
    ->Args({100, 10})
    ->ArgsProduct({{10'000}, {10, 100, 1000}})
    ->Unit(benchmark::kMicrosecond);

/// A ray as long as a guard sees.
void PhysicsRaycast(benchmark::State& state) {
    LayTiles(state.range(0));
    // Drops one unit for every two along x, so it meets the floor at x 52 after about 2.24 units,
    // within the reach of 3.
    const Ray ray{{50, 1, 0}, glm::normalize(Vec3(2, -1, 0))};
    Physics::Raycast(ray, 3);
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast(ray, 3));
    Loop::Shutdown();
}
BENCHMARK(PhysicsRaycast)->ArgName("tiles")->Arg(100)->Arg(10'000);

}

}
