/*
 * Decides whether a control answers, from its own switch and the groups around it.
 */
#include "engine/Ui/Controls/Control.h"

#include "engine/Ui/CanvasGroup.h"

namespace Engine {

ENGINE_TYPE(Control, Widget);

void Control::Describe(TypeBuilder<Control>& type) {
    type.Field("interactable", &Control::interactable)
        .Field("greysOut", &Control::greysOut)
        .Method("SetInteractable", &Control::SetInteractable);
}

bool Control::AcceptsInput() const {
    // Starts at the control's own entity and goes up to the root. One running group that is not
    // interactable is enough to refuse.
    for (Ref<Entity> entity = GetEntity(); entity; entity = entity->Parent()) {
        const Ref<CanvasGroup> group = entity->GetComponent<CanvasGroup>();
        if (group && group->IsRunning() && !group->Interactable()) return false;
    }
    return interactable && IsRunning();
}

}
