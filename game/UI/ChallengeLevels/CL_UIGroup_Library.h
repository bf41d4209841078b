#pragma once

#include "engine/Ui/Controls/Button.h"
#include "framework/UI/TabView/TabBar.h"
#include "framework/UI/TabView/TabViewList.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelsDB.h"
#include "game/UI/ChallengeLevels/LibraryZoneUI.h"

namespace Ostrand::ChallengeLevels {

/// The library tab: a block for each zone.
class CL_UIGroup_Library final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CL_UIGroup_Library>& type);

    void InitLibraryItems(const std::vector<CLZoneData>& zones);
    void SetLibraryItems(const std::vector<CLZoneData>& zones);
    /// Refreshes every block from the database.
    void HandleOpenChallengeLevelMenu();
    void HandleCloseButtonClick();
    void HandleCloseChallengeLevelMenu() {}
    Engine::Ref<LibraryZoneUI> GetZone(int zoneIndex) const;
    const std::vector<Engine::Ref<LibraryZoneUI>>& GetZones() const { return zones; }
    Engine::Ref<LibraryLevelUI> GetLevel(int zoneIndex, int levelIndex) const;
    /// Scrolls the list as little as it takes for the zone's block to stand whole under the title, now or as soon as
    /// the tab shows.
    void BringZoneIntoView(int zoneIndex);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void BringRequestedZoneIntoView();

    std::vector<Engine::Ref<LibraryZoneUI>> zones;
    /// What holds the blocks, which is active only while the tab shows.
    Engine::Ref<Engine::Entity> list;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Velmor::UI::TabView> tabView;
    Velmor::Core::DefinitionRef<Velmor::UI::TabBarDefinition> navBar;
    bool _isInitialized = false;
    int _zoneToBringIntoView = -1;
};

}
