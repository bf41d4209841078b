/*
 * Runs one frame as a fixed sequence of component hooks, resumed waits and phase events, and shuts
 * the whole process state down.
 */
#include "engine/Scene/Loop.h"

#include "engine/Scene/Hooks.h"
#include "engine/Scene/Scene.h"

namespace Engine {

namespace {

// Sized by `Output`, which must stay the last phase for every phase to have an event.
Global<std::array<Event<>, static_cast<size_t>(EPhase::Output) + 1>> phaseEvents;

void RunPhases(std::initializer_list<EPhase> phases) {
    for (EPhase phase : phases) Loop::On(phase).Notify();
}

}

Event<>& Loop::On(EPhase phase) {
    return (*phaseEvents)[static_cast<size_t>(phase)];
}

void Loop::Step(double realSeconds) {
    Time::Advance(realSeconds);
    RunPhases({EPhase::Input, EPhase::Services});

    while (Time::NextPhysicsStep()) {
        Hooks::Run(EHook::PhysicsStep);
        RunPhases({EPhase::Physics});
        Wait::ResumeAll(EResumePoint::PhysicsStep);
    }
    RunPhases({EPhase::Interpolation});

    Hooks::Run(EHook::Frame);
    Wait::ResumeAll(EResumePoint::Frame);
    RunPhases({EPhase::Tweens, EPhase::Animation});
    Hooks::Run(EHook::LateFrame);
    RunPhases({EPhase::Cameras, EPhase::Effects});

    Hooks::DestroyMarked();
    Wait::ResumeAll(EResumePoint::EndOfFrame);
    // Destroys what the routines resumed just before have marked, so that it is gone before layout
    // and output.
    Hooks::DestroyMarked();
    RunPhases({EPhase::Layout, EPhase::Output});
}

void Loop::Shutdown() {
    // Scenes go first, because their last hooks still use the global state that is cleared next.
    Scenes::CloseAll();
    GlobalBase::ClearAll();
}

}
