/*
 * Passes the vertical sync and the frame rate from its two described fields to the application
 * when the component has its first frame.
 */
#include "game/Core/Settings/FpsLimiter.h"

#include "engine/App/Application.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(FpsLimiter, Component);

void FpsLimiter::Describe(TypeBuilder<FpsLimiter>& type) {
    type.Field("targetFPS", &FpsLimiter::targetFPS).Field("vSyncCount", &FpsLimiter::vSyncCount);
}

void FpsLimiter::OnFirstFrame() {
    Application::SetVSyncCount(vSyncCount);
    Application::SetTargetFrameRate(targetFPS);
}

}
