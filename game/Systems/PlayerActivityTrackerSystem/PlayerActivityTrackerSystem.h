#pragma once

#include "engine/Core/Objects/Object.h"
#include "engine/Core/Time/DateTime.h"
#include "framework/Systems/API/ISystem.h"

namespace Ostrand::Core {

/// Counts runs of the game, and keeps in the stored settings when and with which version it was first and last played.
class PlayerActivityTrackerSystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    /// Records this session.
    PlayerActivityTrackerSystem();

    /// Those in which the cat moved.
    int LevelsPlayedThisSession() const { return _levelsPlayedThisSession; }
    int PlayedSessionCount() const { return _playedSessionCount; }
    int SessionsPlayedToday() const { return _sessionsPlayedToday; }
    /// Whether the session before this one was today.
    bool IsLoggedInToday() const;
    bool IsFirstDayPlayerInstalled() const;
    bool IsFirstVersionInstalled() const;

private:
    static void MigrateEarlierPlayer();
    void CountSession();
    static void RecordLogin();

    int _levelsPlayedThisSession = 0;
    int _playedSessionCount = 0;
    int _sessionsPlayedToday = 0;
    Engine::DateTime _lastLoginDate;
};

}
