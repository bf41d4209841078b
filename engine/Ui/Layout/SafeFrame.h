#pragma once

#include "engine/Ui/Widget.h"

namespace Engine {

/// Keeps its rectangle, whose parent covers the screen, clear of notches and system bars.
class SafeFrame final : public Widget {
    void OnEnable() override;

    void Fit();
};

}
