/*
 * Registers the shared cosmetic definition and its skin and trail kinds, and maps field names to
 * the members that hold them.
 */
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(CosmeticDefinition, Velmor::Core::ADefinition);
ENGINE_TYPE(SkinDefinition, CosmeticDefinition);
ENGINE_TYPE(TrailDefinition, CosmeticDefinition);

void CosmeticDefinition::Describe(TypeBuilder<CosmeticDefinition>& type) {
    type.Field("isDefault", &CosmeticDefinition::isDefault)
        .Field("sprite", &CosmeticDefinition::sprite)
        .Field("puzzleReward", &CosmeticDefinition::puzzleReward)
        .Field("isBundleOnly", &CosmeticDefinition::isBundleOnly)
        .Field("rarity", &CosmeticDefinition::rarity)
        .Field("eventDefinition", &CosmeticDefinition::eventDefinition)
        .Field("mainAsset", &CosmeticDefinition::mainAsset);
}

// Adds only the field that trails have beyond the shared ones, which CosmeticDefinition describes;
// skins have no extra field.
void TrailDefinition::Describe(TypeBuilder<TrailDefinition>& type) {
    type.Field("firstLevelIndex", &TrailDefinition::firstLevelIndex);
}

}
