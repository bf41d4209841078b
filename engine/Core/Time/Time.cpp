/*
 * Runs game time and real time side by side and deals out game time in fixed physics steps. All of
 * it works on the shared `clocks`: `Advance` moves them once a frame, then `NextPhysicsStep` is
 * called until it answers false, and `PhysicsBlend` tells what remains.
 */
#include "engine/Core/Time/Time.h"

#include "engine/Core/Objects/Global.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr double LongestFrame = 0.25;
constexpr double StepSeconds = 0.02;
// Summed frame times can end a hair below a full step, which would then come a frame late.
constexpr double RoundingSlack = 1e-9;

struct FrameClocks {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frame = 0;
    int64_t physicsSteps = 0;
    bool isInPhysicsStep = false;

    double Unsimulated() const { return now - static_cast<double>(physicsSteps) * StepSeconds; }
};

Global<FrameClocks> clocks;

}

double Time::Now() {
    return clocks->now;
}

float Time::Delta() {
    return clocks->isInPhysicsStep ? PhysicsDelta : clocks->delta;
}

double Time::RealNow() {
    return clocks->realNow;
}

float Time::RealDelta() {
    return clocks->realDelta;
}

int64_t Time::Frame() {
    return clocks->frame;
}

float Time::Scale() {
    return clocks->scale;
}

void Time::SetScale(float scale) {
    clocks->scale = std::max(scale, 0.0f);
}

void Time::Advance(double realSeconds) {
    // The cap comes before the scale: a stall of 2 seconds at scale 1 adds 0.25 to game time but 2
    // to real time.
    const double scaled = std::min(realSeconds, LongestFrame) * clocks->scale;
    clocks->realDelta = static_cast<float>(realSeconds);
    clocks->realNow += realSeconds;
    clocks->delta = static_cast<float>(scaled);
    clocks->now += scaled;
    ++clocks->frame;
}

void Time::Skip(double realSeconds) {
    clocks->realNow += realSeconds;
}

bool Time::NextPhysicsStep() {
    // With 0.05 seconds owed, two calls answer true and the third false, leaving 0.01 and a blend
    // of 0.5. That last call also clears the flag, which returns `Delta` to the frame's value.
    clocks->isInPhysicsStep = clocks->Unsimulated() + RoundingSlack >= StepSeconds;
    if (clocks->isInPhysicsStep) ++clocks->physicsSteps;
    return clocks->isInPhysicsStep;
}

float Time::PhysicsBlend() {
    // The slack can grant a step slightly early, leaving a tiny negative remainder.
    return static_cast<float>(std::clamp(clocks->Unsimulated() / StepSeconds, 0.0, 1.0));
}

}
