/*
 * Turns the outcome of an offer into a state, and a state into the name that analytics gets. The
 * trail and the cat food follow the same pattern with their own types, while the video states use
 * their enumerator names.
 */
#pragma once

#include "engine/Core/Types/Enum.h"

/// Small outcomes, and what analytics calls them.
namespace Ostrand::Core {

enum class ETrailEventState { None, Collected, Skipped };
enum class ECatFoodEventState { None, Collected, Skipped };
enum class ERewardedVideoState { Request, Success, Fail };
// Lists the enumerators for EnumName, so a new state belongs here too.
ENGINE_ENUM(ERewardedVideoState, Request, Success, Fail);

// An offer that was not shown is None whatever claimed says: (false, true) gives None and (true,
// false) gives Skipped.
constexpr ETrailEventState TrailState(bool shown, bool claimed) {
    return !shown ? ETrailEventState::None : claimed ? ETrailEventState::Collected : ETrailEventState::Skipped;
}

constexpr ECatFoodEventState FoodState(bool shown, bool claimed) {
    return !shown ? ECatFoodEventState::None : claimed ? ECatFoodEventState::Collected : ECatFoodEventState::Skipped;
}

inline std::string TrackingName(ETrailEventState state) {
    // The last branch takes whatever is left, so a new state would be named as skipped until it
    // has its own branch.
    return state == ETrailEventState::None        ? ""
           : state == ETrailEventState::Collected ? "trail_collected"
                                                  : "trail_skipped";
}

inline std::string TrackingName(ECatFoodEventState state) {
    return state == ECatFoodEventState::None        ? ""
           : state == ECatFoodEventState::Collected ? "feed_collected"
                                                    : "feed_skipped";
}

// Renaming an enumerator changes the name that is sent.
inline std::string TrackingName(ERewardedVideoState state) {
    return Engine::EnumName(state);
}

}
