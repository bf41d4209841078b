/*
 * Turns Show and Hide into animator triggers, callable from code or by their registered names, and
 * shows itself on the first frame if _autoShow is set.
 */
#include "game/Game/Onboarding/InWorldUI_Item.h"

namespace Ostrand::Onboarding {

using namespace Engine;

ENGINE_TYPE(InWorldUI_Item, Component);

void InWorldUI_Item::Describe(TypeBuilder<InWorldUI_Item>& type) {
    type.Field("_autoShow", &InWorldUI_Item::_autoShow).Field("_animator", &InWorldUI_Item::_animator);
    type.Method("Show", &InWorldUI_Item::Show).Method("Hide", &InWorldUI_Item::Hide);
}

void InWorldUI_Item::OnFirstFrame() {
    if (_autoShow) Show();
}

void InWorldUI_Item::Show() {
    // Without an animator both calls do nothing.
    if (_animator) _animator->SetTrigger(AnimTrig_Show);
}

void InWorldUI_Item::Hide() {
    if (_animator) _animator->SetTrigger(AnimTrig_Hide);
}

}
