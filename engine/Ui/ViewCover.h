#pragma once

#include "engine/Ui/Widget.h"

namespace Engine {

/// Marks a strip that lies over the top of the world's view while it shows, such as a notice under the top bar, so
/// that a camera can frame what matters below it.
class ViewCover final : public Widget {
public:
    static void Describe(TypeBuilder<ViewCover>& type);

    /// How far down from the top of the screen the shown ones reach, in pixels; 0 for none.
    static float TopReach();

private:
    void OnEnable() override;
    void OnDisable() override;
    /// It is drawn: none of the groups that it is in is transparent.
    bool IsShown() const;
};

}
