/*
 * Runs the closet: it spawns an item view for each skin and trail, keeps the try-on choices and
 * hands the items a fresh state after a change. Taps come back through the listener calls, which
 * change the preview or ask the cosmetics system to equip or unlock; its selection and unlock
 * events can lead back to SetupMenuItems, which refreshes the items and the preview together. A
 * null preview means that the equipped cosmetic is displayed. Opening subscribes to the global
 * events and closing drops them, so the two must stay matched.
 */
#include "game/UI/Closet/CosmeticsMenu.h"

#include "engine/Core/Log.h"
#include "framework/Notifiers/NotifierController.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "game/Core/Events/UIEvents.h"
#include "game/Core/Events/UIPreviewPlayerEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Notifiers/NotifierCategories.h"
#include "game/Systems/NavBarSystem/NavBarSystem.h"
#include "game/UI/RewardPanel/RewardPanel.h"

namespace Ostrand::UI {

using namespace Engine;
using Core::CosmeticEvents;
using Core::CosmeticRef;
using Tracking::EventIds;
using Velmor::Notifiers::NotifierController;
using Velmor::Systems::SystemProvider;
using Velmor::Tracking::Track;

ENGINE_TYPE(CosmeticsMenu, Component);

void CosmeticsMenu::Describe(TypeBuilder<CosmeticsMenu>& type) {
    type.Field("skinsParent", &CosmeticsMenu::skinsParent)
        .Field("trailsParent", &CosmeticsMenu::trailsParent)
        .Field("normalSkinsContentParent", &CosmeticsMenu::normalSkinsContentParent)
        .Field("trailsSkinsContentParent", &CosmeticsMenu::trailsSkinsContentParent)
        .Field("itemTemplate", &CosmeticsMenu::itemTemplate)
        .Field("puzzleItemTemplate", &CosmeticsMenu::puzzleItemTemplate)
        .Field("btnClose", &CosmeticsMenu::btnClose)
        .Field("btnSkins", &CosmeticsMenu::btnSkins)
        .Field("btnTrails", &CosmeticsMenu::btnTrails)
        .Field("_imgCurrentTrail", &CosmeticsMenu::_imgCurrentTrail)
        .Field("mysteryBoxWidget", &CosmeticsMenu::mysteryBoxWidget)
        .Field("navBar", &CosmeticsMenu::navBar)
        .Field("closetTabView", &CosmeticsMenu::closetTabView);
}

Core::CosmeticsSystem& CosmeticsMenu::Cosmetics() {
    return *SystemProvider::Get<Core::CosmeticsSystem>();
}

void CosmeticsMenu::OnCreate() {
    if (btnClose) {
        btnClose->OnClick.Subscribe(this, [this] { Velmor::UI::TabBarEvents::SelectDefaultTab(navBar); });
        // The closet's own close button shows only while the nav bar system is off.
        btnClose->GetEntity().SetActive(!SystemProvider::Get<NavBar::NavBarSystem>()->IsEnabled());
    }
    btnSkins->BtnSelect().OnClick.Subscribe(this, [this] { TabSwitchButtonClick(ECosmeticsTab::Skins, true); });
    btnTrails->BtnSelect().OnClick.Subscribe(this, [this] { TabSwitchButtonClick(ECosmeticsTab::Trails, true); });
    mysteryBoxWidget->OnVisualsDisabled.Subscribe(this, &CosmeticsMenu::HandleMysteryBoxWidgetDisable);
    // Comes last because opening enables the box widget, which may raise OnVisualsDisabled at
    // once; the subscription above must already be there to hide the widget.
    HandleOpenCosmeticMenu();
}

void CosmeticsMenu::OnDestroy() {
    mysteryBoxWidget->OnVisualsDisabled.Unsubscribe(this);
    HandleCloseCosmeticMenu();
}

void CosmeticsMenu::HandleOpenCosmeticMenu() {
    if (!_isInitialized) Initialize();
    // With both try-ons cleared first, SetupMenuItems marks and previews what is equipped.
    _previewSkin = nullptr;
    _previewTrail = nullptr;
    SetupMenuItems();
    // Passing false keeps the default tab out of the click tracking.
    TabSwitchButtonClick(ECosmeticsTab::Skins, false);
    Core::UIEvents::OnFullScreenPanelOpen();
    CosmeticEvents::OnCosmeticUnlock.Subscribe(this, &CosmeticsMenu::UpdateCosmeticUnlock);
    CosmeticEvents::OnSelectionChanged.Subscribe(this, &CosmeticsMenu::HandleSelectionChanged);
    CosmeticEvents::OnTrailUnlockedByAdvert.Subscribe(this, [this](Core::TrailRef trail) { ShowRewardScreen(trail); });
    UIRewardScreenEvents::OnScreenClosed.Subscribe(this, &CosmeticsMenu::HandleRewardScreenClose);
    mysteryBoxWidget->HandleMysteryBoxEnable();
    OnOpen();
}

// Leaving the closet counts every new cosmetic as seen.
void CosmeticsMenu::HandleCloseCosmeticMenu() {
    Track::Automatic(EventIds::QM00059);
    OnClose();
    Core::UIEvents::OnFullScreenPanelClose();
    NotifierController::ClearNotifiers(std::string(Core::NotifierCategories::NewSkins));
    NotifierController::ClearNotifiers(std::string(Core::NotifierCategories::NewTrails));
    Core::UIPreviewPlayerEvents::OnHidePreview();
    // Mirrors the subscriptions made on opening; an event added there needs its line here.
    CosmeticEvents::OnCosmeticUnlock.Unsubscribe(this);
    CosmeticEvents::OnSelectionChanged.Unsubscribe(this);
    CosmeticEvents::OnTrailUnlockedByAdvert.Unsubscribe(this);
    UIRewardScreenEvents::OnScreenClosed.Unsubscribe(this);
    mysteryBoxWidget->HandleMysteryBoxDisable();
}

// Default skins first, then VIP, then premium, then the rest; within each the unlocked ones first.
void CosmeticsMenu::Initialize() {
    Core::CosmeticsSystem& cosmetics = Cosmetics();
    std::vector<Core::SkinRef> skins = cosmetics.Skins();
    // False sorts before true, hence the negations: a default skin's key starts with false, so it
    // comes before a VIP skin that is not default, whose key starts with true. The id breaks the
    // remaining ties.
    std::ranges::stable_sort(skins, {}, [&](const Core::SkinRef& skin) {
        return std::tuple(!skin->IsDefault(), !skin->IsVIP(), !skin->IsPremium(), !cosmetics.IsUnlocked(skin),
                          int(skin->Id()));
    });
    for (const Core::TrailRef& trail : cosmetics.Trails())
        _trailItems.emplace_back(&SpawnItemView(trail, trailsParent));
    for (const Core::SkinRef& skin : skins) _skinItems.emplace_back(&SpawnItemView(skin, skinsParent));
    _isInitialized = true;
}

CosmeticsMenuItem& CosmeticsMenu::SpawnItemView(CosmeticRef cosmetic, Ref<Entity> parent) {
    // A cosmetic with a puzzle reward gets its own template if one is bound; otherwise the common
    // one serves.
    const CosmeticsMenuItem& original =
        cosmetic->PuzzleReward() && puzzleItemTemplate ? *puzzleItemTemplate : *itemTemplate;
    CosmeticsMenuItem& item = Instantiate(original, parent);
    item.GetEntity().SetName(cosmetic->Name());
    item.GetEntity().SetActive(true);
    // Sets the fixed parts only; the lock, equip and selection marks wait for SetupMenuItems.
    item.Initialize(cosmetic, *this);
    return item;
}

void CosmeticsMenu::SetupMenuItems() {
    if (!_isInitialized) return;
    const Core::CosmeticsSystem& cosmetics = Cosmetics();
    const int level = Core::ProgressProviderUtility::MainLevelIndex();
    // The two lists get separate equipped and preview values, so trying on a skin leaves the
    // trails' marks alone.
    for (const Ref<CosmeticsMenuItem>& item : _skinItems)
        UpdateItem(*item, level, cosmetics.GetCurrentlySelectedSkin(), _previewSkin);
    for (const Ref<CosmeticsMenuItem>& item : _trailItems)
        UpdateItem(*item, level, cosmetics.GetCurrentlySelectedTrail(), _previewTrail);
    UpdateCosmeticPreview();
}

void CosmeticsMenu::UpdateItem(CosmeticsMenuItem& item, int currentLevelIndex, CosmeticRef equipped,
                               CosmeticRef selected) {
    // A hidden item keeps its old state, which is refreshed once it is visible again.
    if (!GetItemVisibility(item)) return item.GetEntity().SetActive(false);
    item.GetEntity().SetActive(true);
    CosmeticItemState state = item.CurrentState();
    state.isEquipped = item.Cosmetic() == equipped;
    // The try-on wins over the equipped one: with A equipped and B tried on, B is selected and A
    // only equipped; with no try-on, A is both.
    state.isSelected = item.Cosmetic() == selected || (state.isEquipped && !selected);
    state.isLocked = !Cosmetics().IsUnlocked(item.Cosmetic());
    const Core::TrailRef trail = item.Cosmetic().As<Core::TrailDefinition>();
    // Skins, and trails with index 0, use None rather than a requirement built from 0: that one
    // would count as complete at level index 3, since 0 is below 3, and the item would show its
    // unlock button while locked.
    state.levelRequirement = trail && trail->FirstLevelIndex() > 0
                                 ? LevelRequirement(trail->FirstLevelIndex(), currentLevelIndex)
                                 : LevelRequirement::None;
    item.SetState(state);
}

bool CosmeticsMenu::GetItemVisibility(const CosmeticsMenuItem& item) {
    const CosmeticRef cosmetic = item.Cosmetic();
    // An unlocked event cosmetic stays listed after its event ends; a locked one needs an event
    // that resolves and is active.
    if (Cosmetics().IsUnlocked(cosmetic) || !cosmetic->IsEvent()) return true;
    const auto event = cosmetic->EventDefinition().Resolve();
    return event && event->IsActive();
}

void CosmeticsMenu::UpdateCosmeticPreview() {
    const Core::TrailRef trail = DisplayedTrail();
    if (trail && _imgCurrentTrail) _imgCurrentTrail->SetSprite(trail->Sprite());
    const Core::SkinRef skin = DisplayedSkin();
    // A missing skin or trail is sent as a default id, so the preview call is made either way.
    Core::UIPreviewPlayerEvents::OnShowPreview(Core::UICosmeticShowArgs::Instant(
        skin ? skin->Id() : Velmor::Core::DefinitionId(), trail ? trail->Id() : Velmor::Core::DefinitionId()));
}

void CosmeticsMenu::TabSwitchButtonClick(ECosmeticsTab closetTab, bool userClick) {
    // Checked before any change, so a bad value leaves the open tab as it was.
    if (closetTab != ECosmeticsTab::Skins && closetTab != ECosmeticsTab::Trails) throw std::out_of_range("closetTab");
    if (userClick) Track::Automatic(EventIds::QM00057, {.ActionDetail = EnumName(closetTab)});
    // Both tabs are cleared before one is chosen, so only one shows, and a click on the open tab
    // sorts it again.
    normalSkinsContentParent->SetActive(false);
    trailsSkinsContentParent->SetActive(false);
    btnSkins->SetIsSelected(false);
    btnTrails->SetIsSelected(false);
    if (closetTab == ECosmeticsTab::Trails) {
        SortTrails();
        btnTrails->SetIsSelected(true);
        trailsSkinsContentParent->SetActive(true);
    } else {
        SortSkins();
        btnSkins->SetIsSelected(true);
        normalSkinsContentParent->SetActive(true);
    }
}

// Unlocked skins first, in the catalogue's order; then the locked ones as they were spawned.
void CosmeticsMenu::SortSkins() {
    // Sorts a copy: _skinItems must keep the spawn order, which the stable sort falls back on for
    // the locked skins.
    std::vector<Ref<CosmeticsMenuItem>> sorted = _skinItems;
    const Core::CosmeticsSystem& cosmetics = Cosmetics();
    std::ranges::stable_sort(sorted, {}, [&](const Ref<CosmeticsMenuItem>& item) {
        const Core::SkinRef skin = item->Cosmetic().As<Core::SkinDefinition>();
        // Unlocked skins get a negative key and locked ones 0: index 0 gives -100 and index 42
        // gives -58, both ahead of 0. This relies on catalogue indices below 100.
        return cosmetics.IsUnlocked(skin) ? cosmetics.GetSkinIndex(skin) - 100 : 0;
    });
    for (int index = 0; index < std::ssize(sorted); ++index) sorted[index]->GetEntity().SetSiblingIndex(index);
}

void CosmeticsMenu::SortTrails() {
    std::vector<Ref<CosmeticsMenuItem>> sorted = _trailItems;
    // Unlocked trails give false and come first; within each group the spawn order holds. This
    // runs when the Trails tab is chosen, so a trail unlocked meanwhile keeps its place until
    // then.
    std::ranges::stable_sort(
        sorted, {}, [&](const Ref<CosmeticsMenuItem>& item) { return !Cosmetics().IsUnlocked(item->Cosmetic()); });
    for (int index = 0; index < std::ssize(sorted); ++index) sorted[index]->GetEntity().SetSiblingIndex(index);
}

void CosmeticsMenu::HandleItemSelectClick(CosmeticsMenuItem& item) {
    // Only the preview of the tapped kind changes, so a skin and a trail can be tried on together.
    if (const auto trail = item.Cosmetic().As<Core::TrailDefinition>()) {
        Track::Automatic(EventIds::QM00068);
        _previewTrail = trail;
    } else if (const auto skin = item.Cosmetic().As<Core::SkinDefinition>()) {
        Track::Automatic(EventIds::QM00158);
        _previewSkin = skin;
    }
    SetupMenuItems();
}

void CosmeticsMenu::HandleItemEquipClick(CosmeticsMenuItem& item) {
    Cosmetics().EquipCosmetic(item.Cosmetic());
    const bool isSkin = static_cast<bool>(item.Cosmetic().As<Core::SkinDefinition>());
    Track::Automatic(isSkin ? EventIds::QM00156 : EventIds::QM00058, {.ActionDetail = item.Cosmetic()->Name()});
    SetupMenuItems();
}

void CosmeticsMenu::HandleItemUnlockClick(CosmeticsMenuItem& item) {
    // The cast is the guard: a skin gives null here, and the call ends with a logged error.
    const Core::TrailRef trail = item.Cosmetic().As<Core::TrailDefinition>();
    if (!trail)
        return Log::Error("Attempted to unlock {} '{}' via RV, but only trails are allowed to be unlocked!",
                          item.Cosmetic()->GetType().Name(), item.Cosmetic()->Name());
    Cosmetics().UnlockTrailWithAdvert(trail, "closet_screen");
}

void CosmeticsMenu::ShowRewardScreen(CosmeticRef cosmetic) {
    RewardPanel& panel = RewardPanel::Instance()->Show(false);
    if (cosmetic.As<Core::TrailDefinition>())
        panel.InitDefaultReward(cosmetic);
    else
        panel.InitMysteryBoxReward(cosmetic);
}

void CosmeticsMenu::HandleSelectionChanged(CosmeticRef cosmetic) {
    // A new selection ends the try-on of its kind: if skin B was tried on and A is now equipped,
    // DisplayedSkin returns A, while a trail's try-on stays.
    if (cosmetic.As<Core::SkinDefinition>()) _previewSkin = nullptr;
    if (cosmetic.As<Core::TrailDefinition>()) _previewTrail = nullptr;
    SetupMenuItems();
}

// What the reward panel is revealing, such as the cat out of a box, joins the list once the panel has closed: the list
// shows through the panel's dimmer, and would give the cat away before the box opens.
void CosmeticsMenu::UpdateCosmeticUnlock(CosmeticRef cosmetic) {
    // HandleRewardScreenClose makes up for the refresh and sort skipped here.
    if (const Ref<RewardPanel> panel = RewardPanel::Instance(); panel && panel->IsShown()) return;
    SetupMenuItems();
    if (cosmetic.As<Core::SkinDefinition>()) SortSkins();
}

void CosmeticsMenu::HandleRewardScreenClose() {
    // No cosmetic is passed in, so the skins are sorted even after a trail was revealed.
    SetupMenuItems();
    SortSkins();
}

// Without a box the skins take its room.
void CosmeticsMenu::HandleMysteryBoxWidgetDisable() {
    mysteryBoxWidget->GetEntity().SetActive(false);
}

}
