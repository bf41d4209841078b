/*
 * Runs the mystery box: won levels raise a counter in the save, and a full counter moves the box
 * on to another locked skin. The box's index is kept in the save too and counts among the eligible
 * skins, so the cosmetics system resolves it. Filling and claiming are separate steps: AddProgress
 * moves the index and empties the counter, and an advert or a purchase later unlocks the skin that
 * the index then points to.
 */
#include "game/Systems/CosmeticsSystem/SkinProgressionSystem.h"

#include "framework/Systems/SystemProvider.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Events/SkinProgressEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Core/Remote/ExperienceReworkRemoteConfigParameter.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Core {

using namespace Engine;

REMOTE_PARAMETER(MysteryBoxRemoteConfigParameter);
ENGINE_TYPE(SkinProgressionSystem, Velmor::Core::SingletonBehaviour<SkinProgressionSystem>);

void MysteryBoxConfigData::Describe(TypeBuilder<MysteryBoxConfigData>& type) {
    type.Field("BoxOpenInterval", &MysteryBoxConfigData::BoxOpenInterval)
        .Field("IsProgressBarEnabled", &MysteryBoxConfigData::IsProgressBarEnabled);
}

// The interval is a divisor in UnlockProgress and AddProgress, so zero must not get through. All
// the fields fall back together: a bad interval also brings back the default of the progress bar
// switch.
MysteryBoxConfigData MysteryBoxRemoteConfigParameter::MysteryBoxConfig() {
    const MysteryBoxConfigData config = Selected();
    if (config.BoxOpenInterval > 0) return config;
    Log::Error("BoxOpenInterval must be positive, but is {}. Using the defaults.", config.BoxOpenInterval);
    return {};
}

// Three wins of an interval of four give 0.75; without the casts the integer division would give
// 0.
float SkinProgressionSystem::UnlockProgress() const {
    return static_cast<float>(SaveGameSystem::Data().UnlockProgress) /
           static_cast<float>(MysteryBoxRemoteConfigParameter::MysteryBoxConfig().BoxOpenInterval);
}

SkinRef SkinProgressionSystem::NextUnlock() const {
    return _cosmetics->GetSkinWithIndex(SaveGameSystem::Data().NextUnlockIndex);
}

int SkinProgressionSystem::GetNextUnlockIndex() const {
    const std::vector<SkinRef> skins = _cosmetics->EligibleSkins();
    const size_t current = std::max(SaveGameSystem::Data().NextUnlockIndex, 0);
    // With five skins and the box at 3, this tries 4, 0, 1 and 2, and passes over 3 itself. With
    // no eligible skins the loop does not run, so there is no division by zero.
    for (size_t step = 1; step <= skins.size(); ++step) {
        const size_t candidate = (current + step) % skins.size();
        if (candidate != current && !_cosmetics->IsUnlocked(skins[candidate])) return static_cast<int>(candidate);
    }
    return -1;
}

SkinRef SkinProgressionSystem::TryGetNextSkinToUnlock() const {
    const SkinRef skin = NextUnlock();
    if (!skin) Log::Error("No skin to unlock");
    return skin;
}

SkinRef SkinProgressionSystem::SelectNextUnlock() {
    const int index = GetNextUnlockIndex();
    if (index < 0) return {};
    SaveGameSystem::Data().NextUnlockIndex = index;
    SaveGameSystem::Save();
    return NextUnlock();
}

void SkinProgressionSystem::AddProgress() {
    const ExperienceReworkConfigData gates = ExperienceReworkRemoteConfigParameter::QuestReworkConfig();
    const int unlockIndex = GetNextUnlockIndex();
    // With no other locked skin, the win is neither counted nor saved.
    if (unlockIndex < 0) return SkinProgressEvents::OnOutOfContent();

    SaveFileData& save = SaveGameSystem::Data();
    const int interval = MysteryBoxRemoteConfigParameter::MysteryBoxConfig().BoxOpenInterval;
    // Reads the counter anew at each call, so the same expression gives the bar before and after
    // the win.
    const auto fraction = [&] { return static_cast<float>(save.UnlockProgress) / static_cast<float>(interval); };
    const int level = ProgressProviderUtility::MainProgression();

    const float from = fraction();
    if (level >= gates.MysteryBoxUnlockProgressStartLevel) ++save.UnlockProgress;
    // Fills the bar at exactly this level, whatever the counter held.
    if (level == gates.MysteryBoxAutoUnlockLevel) save.UnlockProgress = interval;
    // Built before the counter is reset, so the event still shows the bar filling. With an
    // interval of 4 and a counter of 3, it runs from 0.75 to 1 and the save then holds 0. Testing
    // for at least the interval also catches a counter left above it when the remote value drops.
    const ProgressBarDelta delta{from, fraction(), save.UnlockProgress >= interval};

    if (delta.isFull) {
        save.UnlockProgress = 0;
        save.NextUnlockIndex = unlockIndex;
    }
    SaveGameSystem::Save();
    SkinProgressEvents::OnProgressChange(delta);
}

void SkinProgressionSystem::TryUnlockWithRv() {
    const SkinRef skin = TryGetNextSkinToUnlock();
    if (!skin) return;
    Ads::AdsHelper::ShowRewardedVideo(this, skin->Name(), [this] {
        // Asked again because the save can change while the advert runs. What is unlocked is the
        // box's skin at that moment.
        if (TryGetNextSkinToUnlock()) UnlockNext();
    });
}

bool SkinProgressionSystem::TryPurchaseNext() {
    const SaveGameSystem::OneSave oneSave;
    // The skin is checked before paying, so no coins are spent on an empty box.
    if (!TryGetNextSkinToUnlock() ||
        !Velmor::Systems::SystemProvider::Get<Economy::EconomySystem>()->TryPurchaseMysteryBox())
        return false;
    UnlockNext();
    return true;
}

void SkinProgressionSystem::RefuseNext() {
    // The search for the next locked skin starts after this index.
    --SaveGameSystem::Data().NextUnlockIndex;
    SaveGameSystem::Save();
}

void SkinProgressionSystem::UnlockNext() {
    // Goes out before the unlock, so a listener runs before this call has added the skin to the
    // save.
    SkinProgressEvents::OnUnlockSkin();
    _cosmetics->UnlockCosmetic(NextUnlock(), false);
}

void SkinProgressionSystem::OnCreate() {
    SingletonBehaviour::OnCreate();
    // The cosmetics system has to be bound before this component is created, since the other
    // methods use it untested.
    _cosmetics = Velmor::Systems::SystemProvider::Get<CosmeticsSystem>();
    SkinProgressEvents::OnTryClaimSkin.Subscribe(this, &SkinProgressionSystem::TryUnlockWithRv);
}

}
