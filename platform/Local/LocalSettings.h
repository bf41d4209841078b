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

    static void Describe(Engine::TypeBuilder<LocalSettings>& type);

    /// Read at first use. A change to it holds until shutdown.
    static LocalSettings& Current();
};

}
