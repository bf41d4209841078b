#pragma once

#include "game/Core/Levels/LevelType.h"
#include "game/UI/Base/UIGroup.h"

namespace Ostrand::UI {

/// The loss screen: try again, revive at the last checkpoint, or skip a multi-stage level failed twice.
class LevelFailPanel final : public UIGroup {
public:
    static void Describe(Engine::TypeBuilder<LevelFailPanel>& type);

    /// `lastReachedRoomNumber` is the checkpoint's number, 0 for none.
    void EnablePanel(int lastReachedRoomNumber, Core::ELevelType levelType);
    /// 0 is the caught cat, behind bars.
    void SetCatImage(int index);

private:
    // Filled in with the screen.
};

}
