/*
 * Provides a level loop whose running flag and layer masks come from described fields; neither
 * ending changes that flag, so a loss or a win can be reported again and again.
 */
#include "game/Game/LevelManagement/YardLevel.h"

#include "engine/Core/Log.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(YardLevel, Component);

void YardLevel::Describe(TypeBuilder<YardLevel>& type) {
    type.Field("visionLayers", &YardLevel::visionLayers)
        .Field("detectionLayers", &YardLevel::detectionLayers)
        .Field("isLevelRunning", &YardLevel::isLevelRunning);
}

void YardLevel::SetCurrentLevelFailed(Core::ELevelFailReason reason, int /*catLevelFailImageIndex*/) {
    Log::Info("The yard's level would be lost: {}", reason);
}

void YardLevel::SetCurrentLevelFinishedSuccessfully() {
    Log::Info("The yard's level would be won");
}

}
