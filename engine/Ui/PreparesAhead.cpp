/*
 * Asks CanvasRenderer to prepare each listed screen while this component is enabled, and to stop
 * once it is disabled; empty entries in the list are skipped.
 */
#include "engine/Ui/PreparesAhead.h"

#include "engine/Ui/Graphics/CanvasRenderer.h"

namespace Engine {

ENGINE_TYPE(PreparesAhead, Component);

void PreparesAhead::Describe(TypeBuilder<PreparesAhead>& type) {
    type.Field("screens", &PreparesAhead::screens);
}

void PreparesAhead::OnEnable() {
    for (const Ref<Entity>& screen : screens)
        if (screen) CanvasRenderer::Prepare(*screen);
}

void PreparesAhead::OnDisable() {
    for (const Ref<Entity>& screen : screens)
        if (screen) CanvasRenderer::StopPreparing(*screen);
}

}
