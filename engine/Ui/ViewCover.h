#pragma once

#include "engine/Core/Types/Enum.h"
#include "engine/Ui/Widget.h"

namespace Engine {

/// The edge of the screen along which a strip lies over the world's view.
enum class ECoveredEdge { Top, Right };
ENGINE_ENUM(ECoveredEdge, Top, Right);

/// Marks a strip that lies over the world's view while it shows, such as a notice under the top bar or a column of
/// buttons along the right, so that a camera can frame what matters beside it.
class ViewCover final : public Widget {
public:
    static void Describe(TypeBuilder<ViewCover>& type);

    /// How far in from that edge of the screen the shown ones reach, in pixels; 0 for none.
    static float Reach(ECoveredEdge edge);
    static float TopReach() { return Reach(ECoveredEdge::Top); }

private:
    void OnEnable() override;
    void OnDisable() override;
    /// It is drawn: none of the groups that it is in is transparent.
    bool IsShown() const;

    ECoveredEdge edge = ECoveredEdge::Top;
};

}
