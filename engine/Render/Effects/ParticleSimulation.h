#pragma once

#include "engine/Core/Math/Random.h"
#include "engine/Core/Types/TypeBuilder.h"

#include <span>

namespace Engine {

struct ParticleBurst {
    static void Describe(TypeBuilder<ParticleBurst>& type);

    float time = 0; ///< Seconds into each run.
    int count = 0;
};

/// How particles are born and live, in any unit of length. Where a `Vec2` stands for a number, each particle draws its
/// own from that range.
struct ParticleSettings {
    static void Describe(TypeBuilder<ParticleSettings>& type);

    float duration = 1; ///< The seconds of one run.
    bool loop = false;
    float rate = 0;        ///< Particles a second.
    float ratePerUnit = 0; ///< Particles for each unit that the emitter moves.
    std::vector<ParticleBurst> bursts;
    int maxCount = 200;

    float radius = 0; ///< They are born within this distance of a point in `box`.
    Vec3 box{0};      ///< The size of a box around the emitter.
    Vec3 direction = Axis::Up;
    float spread = 180; ///< The most degrees by which they leave `direction`.
    Vec2 speed{1};
    Vec2 lifetime{1};
    Vec2 size{0.2f};
    Vec2 angle{0};             ///< Degrees, clockwise.
    Vec2 spin{0};              ///< Degrees a second.
    Vec2 tumble{0};            ///< Degrees a second about its own width, as a scrap of paper does.
    std::vector<Color> colors; ///< Each takes one of them; white without any.

    Vec3 gravity{0};
    float drag = 0; ///< The rate at which they lose speed, per second.
    /// Factors at even steps from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;
    /// The share of its life after which a particle makes for the attractor, where it arrives as it dies.
    float attractAfter = 0.3f;
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float heading = 0; ///< The emitter's at its birth, in degrees about the upright axis.
    float angle = 0;
    float spin = 0;
    float tumble = 0;
    float size = 0;
    Color color;
    float age = 0;
    float lifetime = 0;

    /// From 0 at its birth to 1 at its death.
    float Life() const { return age / lifetime; }
    /// Its width and height now.
    Vec2 SizeNow(const ParticleSettings& settings) const;
    Color ColorNow(const ParticleSettings& settings) const;
};

/// The particles of one effect, in the world or on the canvas. It has chance of its own, so that no effect changes how
/// a game goes.
class ParticleSimulation {
public:
    /// Where particles come from and go to, in the space that they live in.
    struct Emitter {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        float scale = 1;     ///< Of every length and speed at birth.
        bool isFlat = false; ///< Keeps them in the plane of x and y.
        std::optional<Vec3> attractor;
    };

    ParticleSimulation();

    /// Starts a run from its beginning. Living particles stay.
    void Play();
    /// Ends the run. Living particles stay.
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    void Step(const ParticleSettings& settings, const Emitter& emitter, float seconds);

    bool IsEmitting() const { return _isEmitting; }
    /// Whether a run is under way or a particle lives.
    bool IsAlive() const { return _isEmitting || !_particles.empty(); }
    /// The oldest first.
    std::span<const Particle> Particles() const { return _particles; }

private:
    void Move(const ParticleSettings& settings, const Emitter& emitter, float seconds);
    /// Moves the run on, and answers with the number of particles that its bursts and its rate owe.
    int AdvanceRun(const ParticleSettings& settings, float seconds);
    void EmitAlongPath(const ParticleSettings& settings, Emitter emitter);
    void Emit(const ParticleSettings& settings, const Emitter& emitter);
    Vec3 RandomDirection(Vec3 axis, float spread, bool isFlat);

    Random _random;
    std::vector<Particle> _particles;
    bool _isEmitting = false;
    float _runSeconds = 0;
    float _owedByTime = 0;
    float _owedByPath = 0;
    std::optional<Vec3> _lastPosition;
};

}
