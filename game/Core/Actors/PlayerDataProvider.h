#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Core {

/// A question that one component answers. While nobody does, the answer is an empty `Result`.
template <class Result> class GlobalQuery {
public:
    /// From the component's `OnEnable`: it answers until it is disabled, or another takes over.
    void AnswerWhileEnabled(Engine::Component* component, std::function<Result()> answer) {
        *_slot = {component->WhileEnabled().GetHandle(), std::move(answer)};
    }

    Result operator()() { return _slot->lifetime.IsAlive() ? _slot->answer() : Result(); }

private:
    struct Slot {
        Engine::Handle lifetime;
        std::function<Result()> answer;
    };

    Engine::Global<Slot> _slot;
};

/// What the cat tells about itself while it is enabled.
struct PlayerDataProvider {
    static inline GlobalQuery<Engine::Ref<Engine::Transform>> OnTransformRequested;
    static inline GlobalQuery<bool> OnIsBigCheckRequested;

    static Engine::Ref<Engine::Transform> GetPlayerTransform() { return OnTransformRequested(); }
    static bool IsPlayerBig() { return OnIsBigCheckRequested(); }
};

}
