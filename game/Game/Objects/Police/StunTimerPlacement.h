#pragma once

#include "engine/Core/Math/Math.h"
#include "engine/Scene/Component.h"

#include <vector>

namespace Ostrand::Game {

/// Keeps a stunned guard's timer out from under the buttons and words that stand over the level: where the screen
/// would hide it above the guard's head, it stands in the first of the other places that is clear, and it goes back
/// once the head is clear again.
class StunTimerPlacement final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StunTimerPlacement>& type);

private:
    void OnLateFrame() override;

    /// From the guard's feet, in the level's directions, the first where it rests.
    std::vector<Engine::Vec3> places;
};

}
