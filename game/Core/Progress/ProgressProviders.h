#pragma once

namespace Ostrand::Core {

/// How far the player is. An index counts from 0, and the number beside it from 1.
class ILevelProgressProvider {
public:
    virtual ~ILevelProgressProvider() = default;

    /// The level's place in its list.
    virtual int CurrentLevel() const = 0;
    virtual int CurrentLevelIndex() const = 0;
    /// The place in the player's progression.
    virtual int CurrentProgression() const = 0;
    virtual int CurrentProgressionIndex() const = 0;
};

class IChallengeProgressProvider {
public:
    virtual ~IChallengeProgressProvider() = default;

    virtual int ChallengeZone() const = 0;
    virtual int ChallengeLevel() const = 0;
    virtual int ChallengeRoom() const = 0;
};

}
