#pragma once

#include "engine/Ui/UiRect.h"

namespace Engine {

/// A component that works on its entity's rectangle.
class Widget : public Component {
public:
    UiRect& GetRect() const;

protected:
    /// Makes sure that there is a rectangle, so an override calls it.
    void OnCreate() override { GetRect(); }

private:
    mutable Ref<UiRect> _rect;
};

}
