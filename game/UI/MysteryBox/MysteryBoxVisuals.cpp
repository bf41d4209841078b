/*
 * Chooses box art from a reward's id and loads it. The id seeds a generator whose two draws pick
 * lid and base, and the loader keeps both images hidden until both sprites are there.
 */
#include "game/UI/MysteryBox/MysteryBoxVisuals.h"

#include "framework/LevelManagement/SubtractiveGenerator.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(MysteryBoxVisualsRandomizer, Component);
ENGINE_TYPE(MysteryBoxVisualsLoader, Component);

void RewardScreenVisuals::Describe(TypeBuilder<RewardScreenVisuals>& type) {
    type.Field("container", &RewardScreenVisuals::container)
        .Field("lid", &RewardScreenVisuals::lid)
        .Field("base", &RewardScreenVisuals::base);
}

void MysteryBoxVisualsRandomizer::Describe(TypeBuilder<MysteryBoxVisualsRandomizer>& type) {
    type.Field("lids", &MysteryBoxVisualsRandomizer::lids).Field("bases", &MysteryBoxVisualsRandomizer::bases);
}

RewardScreenVisuals MysteryBoxVisualsRandomizer::SelectVisuals(Velmor::Core::DefinitionId rewardId) const {
    Velmor::LevelManagement::SubtractiveGenerator generator(rewardId);
    const auto draw = [&](const std::vector<SpriteReference>& choices) {
        // Scales a draw to an index: with 5 choices, a draw of 1000000000 gives 5000000000 /
        // 2147483647, so index 2. An empty list makes `at` throw.
        return choices.at(generator.Next() * choices.size() / std::numeric_limits<int32_t>::max());
    };
    // Drawn in its own statement, because C++ leaves the order of argument evaluation open, and
    // swapped draws would change a reward's box.
    const SpriteReference lid = draw(lids);
    return RewardScreenVisuals::Box(lid, draw(bases));
}

void MysteryBoxVisualsLoader::Describe(TypeBuilder<MysteryBoxVisualsLoader>& type) {
    type.Field("lidImage", &MysteryBoxVisualsLoader::lidImage).Field("baseImage", &MysteryBoxVisualsLoader::baseImage);
}

void MysteryBoxVisualsLoader::LoadVisuals(const SpriteReference& lid, const SpriteReference& base) {
    ClearVisuals();
    _lid = Catalogue::Load(lid);
    _base = Catalogue::Load(base);
    // Attached once both operations are stored, so either callback sees the new pair.
    _lid.WhenDone(this, &MysteryBoxVisualsLoader::UpdateVisibility);
    _base.WhenDone(this, &MysteryBoxVisualsLoader::UpdateVisibility);
}

void MysteryBoxVisualsLoader::ClearVisuals() {
    Release();
    UpdateVisibility();
}

void MysteryBoxVisualsLoader::Release() {
    // Leaves an empty operation behind, so a later Release does not let go of the same load twice.
    std::exchange(_lid, {}).Release();
    std::exchange(_base, {}).Release();
}

void MysteryBoxVisualsLoader::UpdateVisibility() {
    lidImage->SetSprite(_lid.Result());
    baseImage->SetSprite(_base.Result());
    const bool isWhole = _lid.Result() && _base.Result();
    lidImage->GetEntity().SetActive(isWhole);
    baseImage->GetEntity().SetActive(isWhole);
}

}
