#include "app/Mirrowen.h"

#include "engine/Content/Catalogue/Catalogue.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Text/Text.h"
#include "game/Systems/Logging/CrashlyticsLogger.h"
#include "platform/Local/LocalServices.h"
#include "platform/Local/LocalSettings.h"
#include "sdk/VelmorSDKBehaviour.h"

namespace Mirrowen {

using namespace Engine;

namespace {

constexpr int ShortestSide = 16;
constexpr int LongestSide = 8192;

/// To put in a real service, install it here after its stand-in.
void InstallServices() {
    Platform::InstallLocalServices();
    if (const std::string& token = Platform::LocalSettings::Current().feedbackToken; !token.empty())
        Velmor::Settings::Instance().quilletFeedbackToken = token;
    if (const std::string& source = Platform::LocalSettings::Current().packSource; !source.empty())
        Catalogue::SetPackSource(source);
}

}

AppOptions Options() {
    return {
        .info = {.name = "Mirrowen",
                 .identifier = "com.ostrand.mirrowen",
                 .version = MIRROWEN_VERSION,
                 .versionCode = MIRROWEN_VERSION_CODE,
                 .isDevelopmentBuild = MIRROWEN_DEVELOPMENT},
        .contentFolders = {Files::ProgramFolder() / "content"},
        .splashColor = *Color::Parse("#2D2547"),
        .beforeFirstScene = {InstallServices, Ostrand::Core::CrashlyticsLogger::InitLogger},
        .bootScene = "Boot",
        .afterFirstScene = {Velmor::VelmorSDKInitializer::OnRuntimeMethodLoad},
    };
}

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    const std::vector<std::string> sides = Text::Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;

    const glm::ivec2 size(Text::ParseInt(sides[0]).value_or(0), Text::ParseInt(sides[1]).value_or(0));
    if (glm::clamp(size, ShortestSide, LongestSide) != size) return std::nullopt;
    return size;
}

}
