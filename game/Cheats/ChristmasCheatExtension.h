#pragma once

#include "game/Cheats/ACheatExtensions.h"

namespace Ostrand::Cheats {

/// Raises the Christmas score as ornaments picked up would, for the tree and its gifts.
class ChristmasCheatExtension final : public ACheatExtensions {
public:
    std::string Category() const override { return "13: Christmas"; }
    void ListOptions(Velmor::UI::DebugOptionList& list) override;

    static void CollectOrnaments(int count);
};

}
