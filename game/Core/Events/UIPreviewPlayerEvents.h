#pragma once

#include "engine/Core/Objects/Event.h"
#include "framework/Core/Definitions/ADefinition.h"

namespace Ostrand::Core {

struct UICosmeticShowArgs {
    using Id = Velmor::Core::DefinitionId;

    static UICosmeticShowArgs Instant(Id skin, Id trail) { return {skin, trail, 0}; }
    static UICosmeticShowArgs Fast(Id skin, Id trail) { return {skin, trail, 0.15f}; }

    Id Skin;
    Id Trail;
    float FadeTime = 0; ///< In seconds.
};

/// The cat on which screens show off a skin and a trail.
struct UIPreviewPlayerEvents {
    static inline Engine::GlobalEvent<UICosmeticShowArgs> OnShowPreview;
    static inline Engine::GlobalEvent<> OnHidePreview;
};

}
