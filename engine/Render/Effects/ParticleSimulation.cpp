/*
 * Ages, moves and emits particles for one emitter. Step first moves those that live, then, while
 * the run lasts, emits along the way the emitter has travelled and by time and bursts. Fractions
 * of a particle are carried over between steps, so the counts come out right at any frame rate.
 * Play starts the run again but leaves living particles alone, and these go on moving after the
 * run has ended.
 */
#include "engine/Render/Effects/ParticleSimulation.h"

#include "engine/Core/Objects/Global.h"
#include "engine/Render/Effects/Keys.h"

namespace Engine {

namespace {

// Also keeps AdvanceRun going: a looping run of no length would use up no time and never finish.
constexpr float ShortestParticleSeconds = 0.01f;

Global<Random> particleSeeds;

/// Takes the whole part out of `owed`.
int TakeWholeParticles(float& owed) {
    const int count = Math::FloorToInt(owed);
    // Of 2.7 owed, 2 are emitted and 0.7 waits, so a low rate still emits in the end.
    owed -= static_cast<float>(count);
    return count;
}

}

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleSettings::Describe(TypeBuilder<ParticleSettings>& type) {
    type.Field("duration", &ParticleSettings::duration)
        .Field("loop", &ParticleSettings::loop)
        .Field("rate", &ParticleSettings::rate)
        .Field("ratePerUnit", &ParticleSettings::ratePerUnit)
        .Field("bursts", &ParticleSettings::bursts)
        .Field("maxCount", &ParticleSettings::maxCount)
        .Field("radius", &ParticleSettings::radius)
        .Field("box", &ParticleSettings::box)
        .Field("direction", &ParticleSettings::direction)
        .Field("spread", &ParticleSettings::spread)
        .Field("speed", &ParticleSettings::speed)
        .Field("lifetime", &ParticleSettings::lifetime)
        .Field("size", &ParticleSettings::size)
        .Field("angle", &ParticleSettings::angle)
        .Field("spin", &ParticleSettings::spin)
        .Field("tumble", &ParticleSettings::tumble)
        .Field("colors", &ParticleSettings::colors)
        .Field("gravity", &ParticleSettings::gravity)
        .Field("drag", &ParticleSettings::drag)
        .Field("sizeOverLife", &ParticleSettings::sizeOverLife)
        .Field("colorOverLife", &ParticleSettings::colorOverLife)
        .Field("attractAfter", &ParticleSettings::attractAfter);
}

Vec2 Particle::SizeNow(const ParticleSettings& settings) const {
    const float width = size * SampleKeys(settings.sizeOverLife, Life(), 1.0f);
    // The height shrinks and grows as if the particle turned over: a tumble of 180 degrees a
    // second leaves 0.71 of it after a quarter of a second. The width stays.
    return {width, width * std::abs(std::cos(tumble * age * Math::DegreesToRadians))};
}

Color Particle::ColorNow(const ParticleSettings& settings) const {
    return color * SampleKeys(settings.colorOverLife, Life(), Color());
}

ParticleSimulation::ParticleSimulation() : _random(particleSeeds->NextBits()) {}

void ParticleSimulation::Play() {
    _isEmitting = true;
    _runSeconds = _owedByTime = _owedByPath = 0;
    // Without this, the way travelled since the last run would earn particles.
    _lastPosition.reset();
}

void ParticleSimulation::Step(const ParticleSettings& settings, const Emitter& emitter, float seconds) {
    // Comes before emitting, so that new particles are not aged by the step in which they are
    // born.
    Move(settings, emitter, seconds);
    if (!_isEmitting) return;
    EmitAlongPath(settings, emitter);
    // More than maxCount could never be kept, so the limit bounds the loop after a long step.
    const int count = std::min(AdvanceRun(settings, seconds), settings.maxCount);
    for (int i = 0; i < count; ++i) Emit(settings, emitter);
}

void ParticleSimulation::Move(const ParticleSettings& settings, const Emitter& emitter, float seconds) {
    // Removes those that would reach their lifetime in this step, so the age of the rest stays
    // below it.
    std::erase_if(_particles, [&](const Particle& particle) { return particle.age + seconds >= particle.lifetime; });
    // Exponential decay keeps the same speed however the time is cut into steps.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    // The share of the way to the attractor that is still to go: it leaves gently and arrives fast.
    const auto wayLeft = [&](const Particle& particle) {
        const float flight = Math::InverseLerp(settings.attractAfter, 1, particle.Life());
        return 1 - flight * flight;
    };

    for (Particle& particle : _particles) {
        const float wayBefore = wayLeft(particle);
        particle.age += seconds;
        particle.angle += particle.spin * seconds;
        particle.velocity = (particle.velocity + settings.gravity * emitter.scale * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
        // Scales the remaining distance by the share left now over the share left before, so it
        // also follows an attractor that moves. With attractAfter at 0.5, going from 0.75 to 0.9
        // of its life takes the share from 0.75 to 0.36, which keeps 0.48 of the distance. The
        // test also avoids dividing by zero.
        if (emitter.attractor && wayBefore > 0)
            particle.position = Math::Lerp(*emitter.attractor, particle.position, wayLeft(particle) / wayBefore);
    }
}

int ParticleSimulation::AdvanceRun(const ParticleSettings& settings, float seconds) {
    const float duration = std::max(settings.duration, ShortestParticleSeconds);
    int count = 0;
    // Splits the step where a run ends. With a duration of 1, a run at 0.9 and a step of 0.3, the
    // first 0.1 ends the run and, if it loops, 0.2 goes to the next.
    while (seconds > 0 && _isEmitting) {
        const bool endsRun = _runSeconds + seconds >= duration;
        // The duration may have been shortened to less than the run has already taken.
        const float step = endsRun ? std::max(duration - _runSeconds, 0.0f) : seconds;
        // A burst fires if its time lies from the start of the step up to, but not including, its
        // end, so one on a border fires once. The end of a run also fires those timed at or beyond
        // the duration.
        for (const ParticleBurst& burst : settings.bursts)
            if (burst.time >= _runSeconds && (endsRun || burst.time < _runSeconds + step)) count += burst.count;
        _owedByTime += settings.rate * step;
        _runSeconds = endsRun ? 0 : _runSeconds + step;
        _isEmitting = !endsRun || settings.loop;
        seconds -= step;
    }
    return count + TakeWholeParticles(_owedByTime);
}

void ParticleSimulation::EmitAlongPath(const ParticleSettings& settings, Emitter emitter) {
    const Vec3 to = emitter.position;
    // The first step after Play has no earlier position, so it travels no distance.
    const Vec3 from = std::exchange(_lastPosition, to).value_or(to);
    const float earned = glm::distance(from, to) * settings.ratePerUnit;
    _owedByPath += earned;
    // Less than one is owed between steps, so without movement the count is zero and the division
    // below is not reached. If the limit cuts in, those nearest the emitter are kept.
    for (int i = std::min(TakeWholeParticles(_owedByPath), settings.maxCount) - 1; i >= 0; --i) {
        // Places particles where each fell due. With 0.3 owed and 2.5 earned, two are emitted and
        // 0.8 is left: they stand at 0.72 and 0.32 of the way back, even if the path took several
        // steps.
        emitter.position = Math::Lerp(to, from, (_owedByPath + static_cast<float>(i)) / earned);
        Emit(settings, emitter);
    }
}

void ParticleSimulation::Emit(const ParticleSettings& settings, const Emitter& emitter) {
    if (std::ssize(_particles) >= settings.maxCount) return;
    const auto draw = [&](Vec2 range) { return _random.Range(range.x, range.y); };

    Vec3 offset = settings.box * (Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f);
    // In a flat emitter, the square root spreads points evenly over the disc; without it they
    // would crowd at the centre.
    const float reach = settings.radius * std::sqrt(_random.Value());
    // A spread of 180 allows every direction, so the axis does not matter here.
    offset += RandomDirection(Axis::Up, 180, emitter.isFlat) * reach;
    const Vec3 direction = RandomDirection(settings.direction, settings.spread, emitter.isFlat);
    // The emitter's scale applies to offset, speed and size, as it does to gravity in Move, so the
    // whole effect grows alike.
    _particles.push_back({
        .position = emitter.position + emitter.rotation * offset * emitter.scale,
        .velocity = emitter.rotation * direction * draw(settings.speed) * emitter.scale,
        .heading = Math::ToEuler(emitter.rotation).y,
        .angle = draw(settings.angle),
        .spin = draw(settings.spin),
        .tumble = draw(settings.tumble),
        .size = draw(settings.size) * emitter.scale,
        .color = settings.colors.empty() ? Color() : _random.Pick(settings.colors),
        .lifetime = std::max(draw(settings.lifetime), ShortestParticleSeconds),
    });
}

Vec3 ParticleSimulation::RandomDirection(Vec3 axis, float spread, bool isFlat) {
    if (isFlat) return Math::AngleAxis(_random.Range(-spread, spread), Axis::Forward) * Math::Normalized(axis);
    // Drawing the cosine evenly, not the angle, covers the cap of the sphere evenly instead of
    // crowding its pole. A spread of 0 gives the axis itself, 90 half the sphere and 180 all of
    // it.
    const float along = _random.Range(std::cos(spread * Math::DegreesToRadians), 1.0f);
    const float around = _random.Range(0.0f, 2 * Math::Pi);
    // Rounding could take this just below zero, where the root is not a number.
    const float aside = std::sqrt(std::max(1 - along * along, 0.0f));
    return Math::FromToRotation(Axis::Up, axis) * Vec3(aside * std::cos(around), along, aside * std::sin(around));
}

}
