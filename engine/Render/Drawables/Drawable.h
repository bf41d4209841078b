#pragma once

#include "engine/Render/Assets/Material.h"
#include "engine/Scene/Component.h"

namespace Engine {

class DrawList;

/// A component that the cameras which see its layer draw while it runs.
class Drawable : public Component {
public:
    /// Those that run, in the order they were enabled.
    static const std::vector<Ref<Drawable>>& All();
    /// Counts enablings: each drawable keeps the count at which it was enabled.
    static uint64_t Enablings();
    uint64_t EnabledAt() const { return _enabledAt; }

    /// Adds what one camera should show of it. Games run without ever being drawn, so this changes nothing.
    virtual void Draw(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    size_t _place = 0; ///< In the list behind `All`.
    uint64_t _enabledAt = 0;
};

}
