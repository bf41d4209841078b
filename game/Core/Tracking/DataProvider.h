/*
 * Answers for levels and challenges from two separate providers, so that a caller needs just one
 * object. Calls are passed on as they come and nothing is cached here, so the answers are as
 * current as those of the providers. Both refs must be valid whenever this object is asked.
 */
#pragma once

#include "engine/Core/Objects/Ref.h"
#include "game/Core/Progress/ProgressProviders.h"

namespace Ostrand::Core {

/// The progress in levels and in challenges, as one.
class DataProvider final : public Engine::Object, public ILevelProgressProvider, public IChallengeProgressProvider {
public:
    DataProvider(Engine::Ref<ILevelProgressProvider> levels, Engine::Ref<IChallengeProgressProvider> challenges)
        : _levelProvider(levels), _challengeProvider(challenges) {}

    int CurrentLevel() const override { return _levelProvider->CurrentLevel(); }
    // Derived here from the level, so level 1 has index 0; the progression index is asked of the
    // provider instead.
    int CurrentLevelIndex() const override { return CurrentLevel() - 1; }
    int CurrentProgression() const override { return _levelProvider->CurrentProgression(); }
    int CurrentProgressionIndex() const override { return _levelProvider->CurrentProgressionIndex(); }
    int ChallengeZone() const override { return _challengeProvider->ChallengeZone(); }
    int ChallengeLevel() const override { return _challengeProvider->ChallengeLevel(); }
    int ChallengeRoom() const override { return _challengeProvider->ChallengeRoom(); }

private:
    Engine::Ref<ILevelProgressProvider> _levelProvider;
    Engine::Ref<IChallengeProgressProvider> _challengeProvider;
};

}
