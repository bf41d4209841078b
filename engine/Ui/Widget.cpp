/*
 * Finds or adds the entity's rectangle once, then keeps it.
 */
#include "engine/Ui/Widget.h"

namespace Engine {

ENGINE_TYPE(Widget, Component);

UiRect& Widget::GetRect() const {
    if (!_rect) _rect = UiRect::Of(GetEntity());
    return *_rect;
}

}
