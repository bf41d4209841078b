#pragma once

#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"

#include <string_view>

namespace Ostrand::MainCharacterSelection {

/// The new player's one pick of a cat: whether it was made, and making it.
class CharacterSelection {
public:
    static constexpr std::string_view CompletedKey = "CharacterSelectionCompleted";

    static bool IsCompleted();
    /// Gives the cat and puts it on in one save, and then notes in the stored settings that the pick was made: a run
    /// cut off between the two has the cat, and offers the pick again.
    static void Complete(Core::SkinRef skin);
};

}
