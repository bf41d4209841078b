/*
 * Answers questions about the catalogue of skins and trails, and turns unlocking, equipping and
 * trying on into changes of the save and global events. The catalogue is only read here, while
 * owned names, worn names and show counts live in the save data. A cosmetic's kind is found by
 * casting it, and the helpers that map a kind to its save field return null for neither kind,
 * which their callers test first. An unlock runs in a fixed order: the name is stored, matching
 * previews are cleared, events go out, the save is written, and the collection is checked last.
 */
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"

#include "engine/Core/Log.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Events/UIPreviewPlayerEvents.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(CosmeticSystemData, Velmor::Core::ADatabase);
ENGINE_TYPE(CosmeticSystemModule, Velmor::Core::AModule);

namespace {

// The highest position that gets a counter. ShowCounter grows the saved list up to the position
// asked for, so this stops that growth at 1001 entries.
constexpr int LastCountedPosition = 1000;

// Takes the list by value, so the catalogue itself stays whole. The order is kept, and an empty
// predicate keeps every entry.
template <class T> std::vector<Ref<T>> Filtered(std::vector<Ref<T>> list, const std::function<bool(const T&)>& keep) {
    if (keep) std::erase_if(list, [&](const Ref<T>& entry) { return !keep(*entry); });
    return list;
}

// Compares references, not names. The error line copes with a null entry, which is logged as
// "null".
template <class T> int PositionIn(const std::vector<Ref<T>>& list, Ref<T> entry) {
    const auto found = std::ranges::find(list, entry);
    if (found != list.end()) return static_cast<int>(found - list.begin());
    Log::Error("{} not known: {}", TypeOf<T>().Name(), entry ? entry->Name() : "null");
    return -1;
}

/// The save's field for what is worn of that kind; null for neither kind.
std::string* SelectedName(CosmeticRef cosmetic) {
    // The pointer leads into the live save data: EquipCosmetic writes through it, and the change
    // is stored only with the next Save.
    if (cosmetic.As<SkinDefinition>()) return &SaveGameSystem::Data().SelectedSkinId;
    if (cosmetic.As<TrailDefinition>()) return &SaveGameSystem::Data().SelectedTrailId;
    return nullptr;
}

}

void CosmeticSystemData::Describe(TypeBuilder<CosmeticSystemData>& type) {
    type.Field("skins", &CosmeticSystemData::skins).Field("trails", &CosmeticSystemData::trails);
}

// Announces the saved choices as soon as the system exists. A saved name that the catalogue does
// not know is announced as an empty reference, so listeners must accept one.
CosmeticsSystem::CosmeticsSystem(const CosmeticSystemData& data) : _data(&data) {
    CosmeticEvents::OnSelectionChanged(GetCurrentlySelectedSkin());
    CosmeticEvents::OnSelectionChanged(GetCurrentlySelectedTrail());
}

std::vector<SkinRef> CosmeticsSystem::FindSkins(const std::function<bool(const SkinDefinition&)>& predicate) const {
    return Filtered(Skins(), predicate);
}

std::vector<TrailRef> CosmeticsSystem::FindTrails(const std::function<bool(const TrailDefinition&)>& predicate) const {
    return Filtered(Trails(), predicate);
}

// Positions in this list differ from those in Skins(). With A, an event skin B and then C, C is at
// 1 here but GetSkinIndex gives 2, so that index must not be passed to GetSkinWithIndex.
std::vector<SkinRef> CosmeticsSystem::EligibleSkins() const {
    return FindSkins([](const SkinDefinition& skin) { return !skin.IsEvent() && !skin.IsBundleOnly(); });
}

// Skins are searched first, so a trail that has the same name as a skin is not found.
CosmeticRef CosmeticsSystem::GetCosmeticById(std::string_view name) const {
    for (const SkinRef& skin : Skins())
        if (skin->Name() == name) return skin;
    for (const TrailRef& trail : Trails())
        if (trail->Name() == name) return trail;
    return nullptr;
}

// A cast to the other kind gives null, which matches no real entry, so each list can be asked
// without testing the kind first.
bool CosmeticsSystem::IsCosmeticValid(CosmeticRef cosmetic) const {
    return std::ranges::count(Skins(), cosmetic.As<SkinDefinition>()) != 0 ||
           std::ranges::count(Trails(), cosmetic.As<TrailDefinition>()) != 0;
}

int CosmeticsSystem::GetSkinIndex(SkinRef skin) const {
    return PositionIn(Skins(), skin);
}

int CosmeticsSystem::GetTrailIndex(TrailRef trail) const {
    return PositionIn(Trails(), trail);
}

// With five eligible skins, index 4 gives the last one, and index 7 gives the same one after an
// error line. Empty comes back for a negative index or when no skin is eligible.
SkinRef CosmeticsSystem::GetSkinWithIndex(int index) const {
    if (index < 0) {
        Log::Error("Invalid skin index!");
        return nullptr;
    }
    const std::vector<SkinRef> eligible = EligibleSkins();
    if (index < std::ssize(eligible)) return eligible[index];
    Log::Error("Skin index out of range!");
    return eligible.empty() ? nullptr : eligible.back();
}

TrailRef CosmeticsSystem::GetTrailWithIndex(int index) const {
    if (index >= 0 && index < std::ssize(Trails())) return Trails()[index];
    Log::Error("Invalid trail index: {}", index);
    return nullptr;
}

std::string CosmeticsSystem::CurrentSkinId() const {
    return SaveGameSystem::IsLoaded() ? SaveGameSystem::Data().SelectedSkinId : "";
}

std::string CosmeticsSystem::CurrentTrailId() const {
    return SaveGameSystem::IsLoaded() ? SaveGameSystem::Data().SelectedTrailId : "";
}

// Asks the save, so a cosmetic that is only being tried on does not count. An empty cosmetic has
// no save field, and that test keeps its name from being read.
bool CosmeticsSystem::IsCosmeticActiveInUse(CosmeticRef cosmetic) const {
    const std::string* selected = SelectedName(cosmetic);
    return selected && *selected == cosmetic->Name();
}

bool CosmeticsSystem::IsUnlocked(CosmeticRef cosmetic) const {
    const std::vector<std::string>* unlocked = UnlockedNames(cosmetic);
    return unlocked && std::ranges::count(*unlocked, cosmetic->Name()) != 0;
}

// Skins come before trails, each in catalogue order. The list is built anew on each call.
std::vector<CosmeticRef> CosmeticsSystem::GetLockedCosmetics() const {
    std::vector<CosmeticRef> locked(Skins().begin(), Skins().end());
    locked.insert(locked.end(), Trails().begin(), Trails().end());
    std::erase_if(locked, [this](const CosmeticRef& cosmetic) { return IsUnlocked(cosmetic); });
    return locked;
}

int CosmeticsSystem::LastPreviewedTrailIndex() const {
    return SaveGameSystem::IsLoaded() ? SaveGameSystem::Data().LastPreviewedTrailIndex : -1;
}

// A negative index is the ordinary case of no such trail. It is tested here so that
// GetTrailWithIndex does not log an error for it.
TrailRef CosmeticsSystem::GetPickedUpPreviewTrail() const {
    return LastPreviewedTrailIndex() < 0 ? nullptr : GetTrailWithIndex(LastPreviewedTrailIndex());
}

void CosmeticsSystem::UnlockCosmetic(CosmeticRef cosmetic, bool shouldSelect) {
    // Leaving here for an owned cosmetic keeps its name from entering the list twice and its
    // events from going out again.
    if (!cosmetic || !IsIdValid(cosmetic->Name()) || IsUnlocked(cosmetic)) return;
    std::vector<std::string>* unlocked = UnlockedNames(cosmetic);
    if (!unlocked) throw std::bad_cast();

    unlocked->push_back(cosmetic->Name());
    // Cleared before the events, so a listener that asks for the displayed cosmetic no longer gets
    // the one that was tried on.
    if (PreviewSkin.Get() == cosmetic.Get()) PreviewSkin = nullptr;
    if (PreviewTrail.Get() == cosmetic.Get()) PreviewTrail = nullptr;
    if (PickedUpTrail.Get() == cosmetic.Get()) PickedUpTrail = nullptr;

    CosmeticEvents::OnCosmeticUnlock(cosmetic);
    if (shouldSelect)
        EquipCosmetic(cosmetic);
    else
        CosmeticEvents::OnCosmeticUnlockWithoutAutoSelect();
    // EquipCosmetic saves by itself, but the branch without selection relies on this call.
    SaveGameSystem::Save();
    // Has to follow the change of the list, or the cosmetic just unlocked would still count as
    // missing.
    CheckForCollectionCompletionEvents(cosmetic);
}

void CosmeticsSystem::UnlockTrailWithAdvert(TrailRef trail, const std::string& placement) {
    Ads::AdsHelper::ShowRewardedVideo(this, placement, [this, trail] {
        // Unlocks first, so listeners of the advert's event find the trail owned.
        UnlockCosmetic(trail, false);
        CosmeticEvents::OnTrailUnlockedByAdvert(trail);
    });
}

void CosmeticsSystem::EquipCosmetic(CosmeticRef cosmetic) {
    if (std::string* selected = SelectedName(cosmetic)) {
        *selected = cosmetic->Name();
        // Sent after the name is written, so listeners that read the current choice get the new
        // one.
        CosmeticEvents::OnSelectionChanged(cosmetic);
    }
    SaveGameSystem::Save();
}

void CosmeticsSystem::SetPreviewSkin(SkinRef skin) {
    PreviewSkin = skin;
    ShowPreview();
}

void CosmeticsSystem::SetPreviewTrail(TrailRef trail) {
    PreviewTrail = trail;
    ShowPreview();
}

// A skin replaces only the tried-on skin, and a trail only the trail. Trying on a trail while a
// skin is previewed therefore shows both, while an empty cosmetic passes both conditions.
void CosmeticsSystem::SetPreview(CosmeticRef cosmetic) {
    if (const SkinRef skin = cosmetic.As<SkinDefinition>(); skin || !cosmetic) PreviewSkin = skin;
    if (const TrailRef trail = cosmetic.As<TrailDefinition>(); trail || !cosmetic) PreviewTrail = trail;
    ShowPreview();
}

int CosmeticsSystem::GetShowCount(CosmeticRef cosmetic) const {
    const int* counter = ShowCounter(cosmetic);
    return counter ? *counter : 0;
}

// Returns the count after this showing, or 0 for a cosmetic without a counter.
int CosmeticsSystem::AddShowCount(CosmeticRef cosmetic) {
    int* counter = ShowCounter(cosmetic);
    if (!counter) return 0;
    ++*counter;
    SaveGameSystem::Save();
    return *counter;
}

std::vector<std::string>* CosmeticsSystem::UnlockedNames(CosmeticRef cosmetic) {
    if (cosmetic.As<SkinDefinition>()) return &SaveGameSystem::Data().UnlockedSkins;
    if (cosmetic.As<TrailDefinition>()) return &SaveGameSystem::Data().UnlockedTrails;
    return nullptr;
}

// Only normal cosmetics of the same kind can hold the event back, so a locked event skin does not
// matter if it is not normal, and locked trails do not matter for a skin.
void CosmeticsSystem::CheckForCollectionCompletionEvents(CosmeticRef cosmetic) const {
    const bool isSkin = static_cast<bool>(cosmetic.As<SkinDefinition>());
    const bool isAnyMissing = std::ranges::any_of(GetLockedCosmetics(), [&](const CosmeticRef& locked) {
        return locked->IsNormal() && static_cast<bool>(locked.As<SkinDefinition>()) == isSkin;
    });
    if (!isAnyMissing)
        Velmor::Tracking::Track::Automatic(isSkin ? Tracking::EventIds::QM00060 : Tracking::EventIds::QM00061);
}

// Passes on the two tried-on slots as they are, not what the player wears, so a slot without a
// preview goes out empty.
void CosmeticsSystem::ShowPreview() const {
    UIPreviewPlayerEvents::OnShowPreview(UICosmeticShowArgs::Fast(PreviewSkin, PreviewTrail));
}

int* CosmeticsSystem::ShowCounter(CosmeticRef cosmetic) const {
    int position = 0;
    if (const SkinRef skin = cosmetic.As<SkinDefinition>()) position = GetSkinIndex(skin);
    if (const TrailRef trail = cosmetic.As<TrailDefinition>()) position = GetTrailIndex(trail);
    if (position < 0 || position > LastCountedPosition) return nullptr;

    std::vector<int>& counts = SaveGameSystem::Data().CosmeticsShowCount;
    // Position 7 with a list of three lengthens it to eight, the new counters starting at 0. Even
    // GetShowCount can therefore change and save the list.
    if (position >= std::ssize(counts)) {
        counts.resize(position + 1);
        SaveGameSystem::Save();
    }
    // Points into the saved vector, so it must not be kept past a call that could lengthen the
    // list.
    return &counts[position];
}

void CosmeticSystemModule::Describe(TypeBuilder<CosmeticSystemModule>& type) {
    type.Field("cosmeticSystemData", &CosmeticSystemModule::cosmeticSystemData)
        .Attribute(Velmor::Core::ModuleDependency<SaveGameSystemModule>());
}

Task<bool> CosmeticSystemModule::ActivateModule() {
    // The data is dereferenced here, so the field has to be set. The system refers to it and makes
    // no copy.
    Velmor::Systems::SystemProvider::Bind(std::make_unique<CosmeticsSystem>(*cosmeticSystemData));
    co_return true;
}

}
