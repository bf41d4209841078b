#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

/// The axes on which something sizes its own rectangle to what it holds.
enum class EFit { None, Width, Height, Both };
ENGINE_ENUM(EFit, None, Width, Height, Both);

/// `axis` is 0 for x, 1 for y.
constexpr bool FitsAxis(EFit fit, int axis) {
    return fit == EFit::Both || fit == (axis == 0 ? EFit::Width : EFit::Height);
}

/// A component that arranges or sizes rectangles, when something that it depends on has changed.
class ILayoutClient {
public:
    virtual ~ILayoutClient() = default;

private:
    friend class Layout;

    virtual void UpdateLayout() = 0;

    bool _isQueued = false;
};

/// The layout work that is owed. It is done at the end of each frame, and costs nothing when there is none.
class Layout {
public:
    static void Invalidate(ILayoutClient& client);
    /// Does it now, for code that wants to read the sizes.
    static void Update();
};

}
