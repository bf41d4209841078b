#pragma once

#include "engine/Core/Storage/StoredSettings.h"

namespace Velmor {

/// The stored settings that several parts of the SDK share.
class StoredSettingsManager {
public:
    static std::string LastFeedbackTime() { return Engine::StoredSettings::GetString(LastFeedbackTimeKey); }
    static void SetLastFeedbackTime(std::string_view time, Engine::NotFromScreen = {}) {
        Engine::StoredSettings::SetString(LastFeedbackTimeKey, time);
    }

    /// True until the game is first paused.
    static bool IsNewUser() { return Engine::StoredSettings::GetInt(IsNewUserKey, 1) == 1; }
    static void SetIsNewUser(bool isNew, Engine::NotFromScreen = {}) {
        Engine::StoredSettings::SetBool(IsNewUserKey, isNew);
    }

    /// Stores a value and writes it to disk at once.
    static void Save(std::string_view key, Engine::Json value, Engine::NotFromScreen = {}) {
        Engine::StoredSettings::Set(key, std::move(value));
        Engine::StoredSettings::Flush();
    }

private:
    static constexpr std::string_view LastFeedbackTimeKey = "LastFeedbackTime";
    static constexpr std::string_view IsNewUserKey = "IsNewUser";
};

}
