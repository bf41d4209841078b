/*
 * Translates a save that stores cosmetics by position into one that stores names. The separate
 * skin and trail lists serve the selection indexes, while the joint deprecated list serves the
 * unlock flags, and the result is saved once at the end.
 */
#include "game/Systems/CosmeticsSystem/BackCompatibilityController.h"

#include "framework/Systems/SystemProvider.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(BackCompatibilityController, Component);

namespace {

/// A position outside the list counts as the first.
std::string NameAt(const std::vector<CosmeticRef>& list, int position) {
    if (list.empty()) return "";
    return list[position >= 0 && position < std::ssize(list) ? position : 0]->Name();
}

}

void BackCompatibilityController::Describe(TypeBuilder<BackCompatibilityController>& type) {
    type.Field("deprecatedCosmeticsList", &BackCompatibilityController::deprecatedCosmeticsList);
}

void BackCompatibilityController::MigrateOldCosmetics() const {
    std::vector<CosmeticRef> skins;
    std::vector<CosmeticRef> trails;
    for (const CosmeticRef& old : deprecatedCosmeticsList) {
        // This check covers the whole list before the save is touched, so a throw leaves it
        // unchanged.
        if (!CosmeticsSystem::UnlockedNames(old)) throw std::bad_cast();
        (old.As<SkinDefinition>() ? skins : trails).push_back(old);
    }

    const Ref<CosmeticsSystem> catalogue = Velmor::Systems::SystemProvider::Get<CosmeticsSystem>();
    SaveFileData& save = SaveGameSystem::Data();
    // Ends with the shorter list. A cosmetic that the catalogue does not know is passed over, and
    // one already unlocked is not added twice.
    for (size_t i = 0; i < std::min(save.CosmeticsUnlockStatus.size(), deprecatedCosmeticsList.size()); ++i) {
        const CosmeticRef cosmetic = catalogue->GetCosmeticById(deprecatedCosmeticsList[i]->Name());
        if (save.CosmeticsUnlockStatus[i] && cosmetic && !catalogue->IsUnlocked(cosmetic))
            CosmeticsSystem::UnlockedNames(cosmetic)->push_back(cosmetic->Name());
    }

    // For a list of skin A, trail B and skin C, SelectedSkinIndex 1 means C, whose unlock flag is
    // at 2.
    save.SelectedSkinId = NameAt(skins, save.SelectedSkinIndex);
    save.SelectedTrailId = NameAt(trails, save.SelectedTrailIndex);
    save.isSaveMigratedFromOldCosmeticsSystem = true;
    SaveGameSystem::Save();
}

}
