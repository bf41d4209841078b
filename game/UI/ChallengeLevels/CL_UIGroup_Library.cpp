#include "game/UI/ChallengeLevels/CL_UIGroup_Library.h"

#include "engine/Scene/Entity.h"
#include "engine/Ui/Controls/ScrollView.h"
#include "engine/Ui/Layout/Layout.h"
#include "engine/Ui/UiRect.h"
#include "framework/Core/Database/DatabaseProvider.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/NavBarSystem/NavBarSystem.h"

namespace Ostrand::ChallengeLevels {

using namespace Engine;
using Velmor::Systems::SystemProvider;
using Velmor::UI::TabBarEvents;

ENGINE_TYPE(CL_UIGroup_Library, Component);

void CL_UIGroup_Library::Describe(TypeBuilder<CL_UIGroup_Library>& type) {
    type.Field("zones", &CL_UIGroup_Library::zones)
        .Field("list", &CL_UIGroup_Library::list)
        .Field("closeButton", &CL_UIGroup_Library::closeButton)
        .Field("tabView", &CL_UIGroup_Library::tabView)
        .Field("navBar", &CL_UIGroup_Library::navBar);
}

void CL_UIGroup_Library::OnCreate() {
    const auto navBarSystem = SystemProvider::Get<NavBar::NavBarSystem>();
    if (closeButton) closeButton->GetEntity().SetActive(!navBarSystem || !navBarSystem->IsEnabled());
}

void CL_UIGroup_Library::OnFirstFrame() {
    if (closeButton) closeButton->OnClick.Subscribe(this, &CL_UIGroup_Library::HandleCloseButtonClick);
    if (tabView)
        tabView->IsVisible().SubscribeToValueChange(this, [this](bool isVisible) {
            // The blocks cost a little each frame even unseen, and the tab is seldom open.
            if (list) list->SetActive(isVisible);
            if (!isVisible) return;
            HandleOpenChallengeLevelMenu();
            BringRequestedZoneIntoView();
        });
}

void CL_UIGroup_Library::InitLibraryItems(const std::vector<CLZoneData>& data) {
    _isInitialized = true;
    for (size_t i = 0; i < zones.size() && i < data.size(); ++i) zones[i]->InitZone(data[i], static_cast<int>(i));
}

void CL_UIGroup_Library::SetLibraryItems(const std::vector<CLZoneData>& data) {
    int lastUnlockedZoneIndex = -1;
    for (size_t i = 0; i < data.size(); ++i)
        if (data[i].liveData().isUnlocked) lastUnlockedZoneIndex = static_cast<int>(i);
    for (size_t i = 0; i < zones.size() && i < data.size(); ++i) zones[i]->SetZone(data[i], lastUnlockedZoneIndex);
}

void CL_UIGroup_Library::HandleOpenChallengeLevelMenu() {
    // Until challenges start, the save holds no zones to show.
    if (!_isInitialized) return;
    if (const auto db = Velmor::Core::DatabaseProvider::Get<ChallengeLevelsDB>()) SetLibraryItems(db->GetZones());
}

void CL_UIGroup_Library::HandleCloseButtonClick() {
    TabBarEvents::SelectDefaultTab(navBar);
}

Ref<LibraryZoneUI> CL_UIGroup_Library::GetZone(int zoneIndex) const {
    const auto found =
        std::ranges::find(zones, zoneIndex, [](const Ref<LibraryZoneUI>& zone) { return zone->zoneIndex; });
    return found == zones.end() ? nullptr : *found;
}

Ref<LibraryLevelUI> CL_UIGroup_Library::GetLevel(int zoneIndex, int levelIndex) const {
    const Ref<LibraryZoneUI> zone = GetZone(zoneIndex);
    return zone ? zone->GetLevel(levelIndex) : nullptr;
}

void CL_UIGroup_Library::BringZoneIntoView(int zoneIndex) {
    _zoneToBringIntoView = zoneIndex;
    if (list && list->IsActive()) BringRequestedZoneIntoView();
}

void CL_UIGroup_Library::BringRequestedZoneIntoView() {
    const Ref<LibraryZoneUI> zone = GetZone(std::exchange(_zoneToBringIntoView, -1));
    const Ref<ScrollView> scroll = list ? list->GetComponent<ScrollView>() : nullptr;
    const Ref<UiRect> block = zone ? zone->GetComponent<UiRect>() : nullptr;
    if (!scroll || !block) return;
    Layout::Update();
    const UiRect& content = scroll->GetContent();
    const float viewHeight = scroll->Viewport().Size().y;
    const float range = content.Size().y - viewHeight;
    if (range <= 0) return;
    // From the top of the content down to the top of the block, and how far the list now stands from its top.
    const float top =
        content.LocalRect().Max().y - (block->GetTransform().LocalPosition().y + block->LocalRect().Max().y);
    const float offset = (1 - scroll->NormalizedPosition().y) * range;
    const float wanted = std::min(std::max(offset, top + block->Size().y - viewHeight), top);
    scroll->SetNormalizedPosition({0, 1 - std::clamp(wanted, 0.0f, range) / range});
}

}
