#pragma once

#include "engine/Core/Log.h"

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Velmor {

enum class AdLogType { Debug, Warn, Error };

/// The SDK's log under one provider's name. It writes nothing, errors included, unless debugging is switched on.
class VelmorLogger {
public:
    constexpr explicit VelmorLogger(std::string_view providerName) : _providerName(providerName) {}

    static void SetLoggingEnabled(bool isEnabled);
    static void Log(std::string_view providerName, std::string_view message, AdLogType level);

    template <class... Args> void Debug(fmt::format_string<Args...> format, Args&&... args) const {
        Log(_providerName, Engine::Log::Message(format, args...), AdLogType::Debug);
    }
    template <class... Args> void Warn(fmt::format_string<Args...> format, Args&&... args) const {
        Log(_providerName, Engine::Log::Message(format, args...), AdLogType::Warn);
    }
    template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Log(_providerName, Engine::Log::Message(format, args...), AdLogType::Error);
    }

private:
    std::string_view _providerName;
};

/// The log of the facade and the behaviour.
inline constexpr VelmorLogger SdkLog{"VelmorSDK"};

/// A truth as the SDK's log lines spell it.
constexpr std::string_view TruthText(bool value) {
    return value ? "True" : "False";
}

}
