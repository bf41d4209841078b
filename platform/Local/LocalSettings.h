#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Platform {

/// How a stand-in answers.
enum class EAnswer { Ok, Fail, Slow, Silent };
ENGINE_ENUM(EAnswer, Ok, Fail, Slow, Silent);

/// What steers the stand-ins: services/settings.json in the data folder, which need not exist.
struct LocalSettings {
    /// By the name of the service; one that is not listed answers well.
    Engine::OrderedMap<std::string, EAnswer> answers;
    float slowSeconds = 5;
    std::optional<int> testGroup = 1;
    std::string network = "Organic"; ///< Where the player is said to have come from.
    double advertRevenue = 0.002;    ///< Of each impression.
    std::vector<std::string> pushMessages;
    std::string feedbackHost; ///< Such as "https://example.org"; only HTTPS. With none, feedback stays on this machine.
    std::string feedbackToken; ///< In place of the one in the SDK's settings.
    std::string packSource;    ///< The URL or folder of level packs, in place of the catalogue's.

    static void Describe(Engine::TypeBuilder<LocalSettings>& type);

    /// Sets one service's answer now, and in the file.
    static void StoreAnswer(const std::string& service, EAnswer answer);
    /// Read at first use. A change to it holds until shutdown.
    static LocalSettings& Current();
};

}
