/*
 * Describes the group's fields; their effect lies with `CanvasElement` and `Control`, which read
 * them.
 */
#include "engine/Ui/CanvasGroup.h"

namespace Engine {

ENGINE_TYPE(CanvasGroup, Widget);

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksTaps", &CanvasGroup::blocksTaps);
}

}
