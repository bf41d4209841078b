/*
 * Checks how particles and trails come and go as frames are stepped. Systems are spawned from
 * YAML, then moved by hand or left to run for a given time, and what they hold is compared with
 * counts, positions or lengths worked out from rates and speeds. One test drives the simulation
 * directly, without an entity or the loop.
 */
#include "engine/Render/Effects/ParticleSystem.h"
#include "engine/Render/Effects/TrailRenderer.h"
#include "tests/Support/EngineTest.h"

namespace Engine {

namespace {

class EffectsTest : public EngineTest {
protected:
    ParticleSystem& AddParticles(std::string_view settings) {
        return *Spawn(fmt::format("ParticleSystem: {{settings: {{{}}}}}", settings)).GetComponent<ParticleSystem>();
    }

    /// Along x, at 6 units a second.
    static void Walk(const Component& walker, int frames) {
        for (int i = 0; i < frames; ++i) {
            walker.GetTransform().SetPosition(walker.GetTransform().Position() + Vec3(0.1f, 0, 0));
            StepFrames();
        }
    }
};

TEST_F(EffectsTest, ParticlesAreBornByBurstRateAndLoopUpToTheirLimit) {
    // The lifetime of 9 outlasts the 2.25 seconds, so the counts are of births. Without loop, a
    // rate of 10.5 gives one second's 10; with it, 2.25 seconds at 10 give 22 whole particles, and
    // the burst of 5 comes three times.
    const std::pair<const char*, size_t> cases[] = {
        {"bursts: [{count: 5}, {time: 0.5, count: 2}, {time: 1, count: 1}]", 8},
        {"bursts: [{count: 5}], loop: true", 15},
        {"rate: 10.5", 10},
        {"rate: 10, loop: true", 22},
        {"rate: 1000, maxCount: 30", 30},
    };
    for (const auto& [settings, count] : cases) {
        const ParticleSystem& system = AddParticles(fmt::format("lifetime: 9, {}", settings));
        StepSeconds(2.25);
        EXPECT_EQ(system.Particles().size(), count) << settings;
    }
}

TEST_F(EffectsTest, PrintsAreEvenlySpacedAlongThePathWhateverTheFrames) {
    const ParticleSystem& paws = AddParticles("ratePerUnit: 4, speed: 0, loop: true");
    StepFrames();
    Walk(paws, 6);
    // At 4 per unit a print falls every 0.25. The small steps reach 0.6 and this jump 1.6, which
    // makes six prints, from 0.25 to 1.5.
    paws.GetTransform().SetPosition({1.6f, 0, 0});
    StepFrames();

    ASSERT_EQ(paws.Particles().size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(paws.Particles()[i].position.x, 0.25 * (i + 1), 1e-4);
}

TEST_F(EffectsTest, PlayAndStopReachTheSystemsBelowAndLeaveTheGamesChanceAlone) {
    const Entity& effect = Spawn(R"(
        ParticleSystem: {playOnEnable: false}
        children: [{ParticleSystem: {playOnEnable: false, settings: {rate: 60, loop: true, lifetime: 0.5}}}]
    )");
    const ParticleSystem& sparks = *effect.Child(0).GetComponent<ParticleSystem>();
    // A copy of the generator, whose next bits match the shared one's at the end only if the
    // effects drew none from it.
    Random untouched = Random::Shared();
    StepFrames(10);
    EXPECT_TRUE(sparks.Particles().empty());

    effect.GetComponent<ParticleSystem>()->Play();
    StepFrames(10);
    effect.GetComponent<ParticleSystem>()->Stop();
    StepFrames(10);
    EXPECT_FALSE(sparks.Particles().empty());
    StepSeconds(0.5);
    EXPECT_TRUE(sparks.Particles().empty());
    EXPECT_EQ(Random::Shared().NextBits(), untouched.NextBits());
}

TEST_F(EffectsTest, FlatParticlesKeepToTheirPlaneAndEndAtTheAttractor) {
    const ParticleSettings settings{.bursts = {{0, 20}}, .radius = 30, .speed = Vec2(300)};
    const Vec3 counter(400, 900, 0);
    ParticleSimulation coins;
    coins.Play();
    std::vector<Particle> last;
    while (coins.IsAlive()) {
        // The loop ends once no coin is left, so the coins are copied at each step that still has
        // some.
        if (!coins.Particles().empty()) last.assign(coins.Particles().begin(), coins.Particles().end());
        coins.Step(settings, {.isFlat = true, .attractor = counter}, 0.01f);
    }

    ASSERT_EQ(last.size(), 20u);
    for (const Particle& coin : last) {
        EXPECT_EQ(coin.position.z, 0);
        EXPECT_LT(glm::distance(coin.position, counter), 40);
    }
}

TEST_F(EffectsTest, ATrailCoversTheLastMomentsOfThePathAndSkipsWhereItDidNotEmit) {
    TrailRenderer& trail = *Spawn("TrailRenderer: {seconds: 0.5, spacing: 0.35}").GetComponent<TrailRenderer>();
    Walk(trail, 100);
    EXPECT_NEAR(trail.Length(), 3, 0.01);

    trail.emitting = false;
    Walk(trail, 9);
    trail.emitting = true;
    Walk(trail, 5);
    // Half a second spans 30 steps of 0.1. Nine without emission and one that borders the gap
    // leave 20.
    EXPECT_NEAR(trail.Length(), 2, 0.01);

    StepSeconds(0.6);
    EXPECT_EQ(trail.Length(), 0);
}

}

}
