/*
 * Records the new player's choice of cat in two places: the cat in the save, the fact of choosing
 * in the stored settings.
 */
#include "game/Systems/MainCharacterSelectionSystem/CharacterSelection.h"

#include "engine/Core/Storage/StoredSettings.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::MainCharacterSelection {

using Engine::StoredSettings;

bool CharacterSelection::IsCompleted() {
    return StoredSettings::GetInt(CompletedKey) == 1;
}

void CharacterSelection::Complete(Core::SkinRef skin) {
    {
        // Lives only in this inner block, so that its scope has ended before the flag is set.
        const Core::SaveGameSystem::OneSave oneSave;
        const auto cosmetics = Velmor::Systems::SystemProvider::Get<Core::CosmeticsSystem>();
        cosmetics->UnlockCosmetic(skin, true);
        cosmetics->EquipCosmetic(skin);
    }
    StoredSettings::SetInt(CompletedKey, 1);
    StoredSettings::Flush();
}

}
