/*
 * Turns a guard animation into an animator state by using the enum value as an index, so both
 * tables here must keep the order of `EPoliceAnimation`.
 */
#include "game/Game/Objects/Police/Animations/PoliceAnimationController.h"

namespace Ostrand::Game {

using namespace Engine;

namespace {

const std::array<AnimationId, 5>& AnimationIds() {
    static const std::array<AnimationId, 5> ids{AnimationId("Catch"), AnimationId("Electrized"), AnimationId("GetShot"),
                                                AnimationId("Idle"), AnimationId("Move")};
    return ids;
}

}

std::string_view PoliceAnimationController::StateName(EPoliceAnimation animation) {
    // `Moving` has the value 4 and so gives "Move"; a value past 4 makes `at` throw
    // `std::out_of_range`.
    static constexpr std::array<std::string_view, 5> names{"Catch", "Electrized", "GetShot", "Idle", "Move"};
    return names.at(static_cast<size_t>(animation));
}

void PoliceAnimationController::PlayAnimation(EPoliceAnimation animation) {
    if (_animator) _animator->Play(AnimationIds().at(static_cast<size_t>(animation)));
}

}
