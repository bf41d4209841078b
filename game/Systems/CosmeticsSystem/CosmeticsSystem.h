#pragma once

#include "engine/Core/Objects/Event.h"
#include "framework/Core/Database/DatabaseProvider.h"
#include "framework/Core/Modules/AModule.h"
#include "framework/Systems/API/ISystem.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"

namespace Ostrand::Core {

struct CosmeticEvents {
    static inline Engine::GlobalEvent<CosmeticRef> OnSelectionChanged;
    static inline Engine::GlobalEvent<CosmeticRef> OnCosmeticUnlock;
    static inline Engine::GlobalEvent<> OnCosmeticUnlockWithoutAutoSelect;
    /// After `OnCosmeticUnlock`, for a trail that an advert has paid for.
    static inline Engine::GlobalEvent<TrailRef> OnTrailUnlockedByAdvert;
};

/// The catalogue. The first of each list is the default; saves count by position, so add only at the end.
struct CosmeticSystemData final : Velmor::Core::ADatabase {
    static void Describe(Engine::TypeBuilder<CosmeticSystemData>& type);

    std::vector<SkinRef> skins;
    std::vector<TrailRef> trails;
};

/// Which skins and trails there are, and which the player owns, wears and tries on. Every change of the save is saved.
class CosmeticsSystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    explicit CosmeticsSystem(const CosmeticSystemData& data);

    // Never saved.
    SkinRef PreviewSkin;
    TrailRef PreviewTrail;
    TrailRef PickedUpTrail;

    const std::vector<SkinRef>& Skins() const { return _data->skins; }
    const std::vector<TrailRef>& Trails() const { return _data->trails; }
    std::vector<SkinRef> FindSkins(const std::function<bool(const SkinDefinition&)>& predicate) const;
    std::vector<TrailRef> FindTrails(const std::function<bool(const TrailDefinition&)>& predicate) const;
    /// Those that the mystery box can hold: neither an event's nor a bundle's.
    std::vector<SkinRef> EligibleSkins() const;
    SkinRef DefaultSkin() const { return Skins().at(0); }
    TrailRef DefaultTrail() const { return Trails().at(0); }

    /// By the name of its asset.
    CosmeticRef GetCosmeticById(std::string_view name) const;
    bool IsIdValid(std::string_view name) const { return static_cast<bool>(GetCosmeticById(name)); }
    bool IsCosmeticValid(CosmeticRef cosmetic) const;
    // -1, with an error line, for one that is not listed.
    int GetSkinIndex(SkinRef skin) const;
    int GetTrailIndex(TrailRef trail) const;
    /// Among the eligible skins. Past their end, an error line and the last of them.
    SkinRef GetSkinWithIndex(int index) const;
    TrailRef GetTrailWithIndex(int index) const;

    std::string CurrentSkinId() const;
    std::string CurrentTrailId() const;
    SkinRef GetCurrentlySelectedSkin() const { return GetCosmeticById(CurrentSkinId()).As<SkinDefinition>(); }
    TrailRef GetCurrentlySelectedTrail() const { return GetCosmeticById(CurrentTrailId()).As<TrailDefinition>(); }
    /// What the cat wears, the default skin while nothing is chosen: what the level-end cards show.
    SkinRef WornSkin() const {
        const SkinRef selected = GetCurrentlySelectedSkin();
        return selected ? selected : DefaultSkin();
    }
    SkinRef GetDisplayedSkin() const { return PreviewSkin ? PreviewSkin : GetCurrentlySelectedSkin(); }
    TrailRef GetDisplayedTrail() const { return PreviewTrail ? PreviewTrail : GetCurrentlySelectedTrail(); }
    bool IsCosmeticActiveInUse(CosmeticRef cosmetic) const;
    bool IsUnlocked(CosmeticRef cosmetic) const;
    std::vector<CosmeticRef> GetLockedCosmetics() const;

    /// The position of the trail that last lay in a level.
    int LastPreviewedTrailIndex() const;
    TrailRef GetPickedUpPreviewTrail() const;

    /// Does nothing for one that is unlocked or not in the catalogue.
    void UnlockCosmetic(CosmeticRef cosmetic, bool shouldSelect);
    /// Once a rewarded advert at that placement has been watched, unlocks the trail without putting it on. The system
    /// waits for the advert, so that a screen that closes meanwhile loses nothing.
    void UnlockTrailWithAdvert(TrailRef trail, const std::string& placement);
    /// Even one that is locked.
    void EquipCosmetic(CosmeticRef cosmetic);
    void SetPreviewSkin(SkinRef skin);
    void SetPreviewTrail(TrailRef trail);
    /// An empty one clears both.
    void SetPreview(CosmeticRef cosmetic);

    // A skin and a trail at the same position share a counter.
    int GetShowCount(CosmeticRef cosmetic) const;
    int AddShowCount(CosmeticRef cosmetic);

    /// The save's list of unlocked names for that kind of cosmetic; null for neither kind.
    static std::vector<std::string>* UnlockedNames(CosmeticRef cosmetic);
    /// Tracks that every normal one of the cosmetic's kind is owned, if it is.
    void CheckForCollectionCompletionEvents(CosmeticRef cosmetic) const;

private:
    void ShowPreview() const;
    /// Lengthens the saved list as far as the counter. Null for a cosmetic that has none.
    int* ShowCounter(CosmeticRef cosmetic) const;

    Engine::Ref<const CosmeticSystemData> _data;
};

class CosmeticSystemModule final : public Velmor::Core::AModule {
public:
    static void Describe(Engine::TypeBuilder<CosmeticSystemModule>& type);

private:
    Engine::Task<bool> ActivateModule() override;

    Engine::Ref<CosmeticSystemData> cosmeticSystemData;
};

}
