#pragma once

namespace Ostrand::Game {

/// The rhythm in which a gun and the cat's cannon fire: bursts of shots a short delay apart, with a longer wait between
/// bursts. It works on its shooter's own state, wait and shot count. The overshoot of a wait is dropped, not carried
/// over, and frames that add up to a wait end it whatever the rounding of their sum.
template <class TState> struct BurstRhythm {
    TState& state;
    float& timeCounter;
    int& bulletCounter;
    float delayBetweenShotsInABurst;
    float delayBetweenBursts;
    int numOfShotsInABurst;

    static constexpr float WaitRounding = 1e-4f;

    void Set(TState next) {
        state = next;
        if (next == TState::InsideBurst) {
            timeCounter = delayBetweenShotsInABurst;
        } else if (next == TState::BetweenBursts) {
            timeCounter = delayBetweenBursts;
            bulletCounter = numOfShotsInABurst;
        }
    }

    /// Takes a frame off the running wait; true when that frame fires a shot.
    bool Advance(float delta) {
        timeCounter -= delta;
        if (timeCounter > WaitRounding) return false;
        if (state == TState::BetweenBursts) {
            Set(TState::InsideBurst);
            return false;
        }
        if (state != TState::InsideBurst) return false;
        timeCounter = delayBetweenShotsInABurst;
        if (--bulletCounter <= 0) Set(TState::BetweenBursts);
        return true;
    }
};

}
