/*
 * Declares the closet tab and its two sections. The menu owns the choices, while its items only
 * report taps through ICosmeticMenuItemListener. Spawned items live in two lists, and the preview
 * fields take precedence over the equipped cosmetics that the cosmetics system holds.
 */
#pragma once

#include "framework/UI/TabView/TabBar.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/UI/Closet/ClosetButtons.h"
#include "game/UI/Closet/CosmeticsMenuItem.h"
#include "game/UI/Closet/ShopMysteryBoxWidget.h"

namespace Ostrand::UI {

// The values have a gap: a 1 cast to this type matches neither name, and TabSwitchButtonClick
// throws for it.
enum class ECosmeticsTab { Skins = 0, Trails = 2 };
ENGINE_ENUM(ECosmeticsTab, Skins, Trails);

/// The closet's tab: every skin and trail, tried on the preview cat, put on, or a trail unlocked by an advert once its
/// level is behind the player. It opens when its page loads and closes when the page lets it go.
class CosmeticsMenu final : public Engine::Component, public ICosmeticMenuItemListener {
public:
    static void Describe(Engine::TypeBuilder<CosmeticsMenu>& type);

    // Raised at the end of opening, when the items and the preview are set up.
    static inline Engine::GlobalEvent<> OnOpen;
    // Raised early in closing, before the notifiers are cleared and the preview is hidden.
    static inline Engine::GlobalEvent<> OnClose;

    // The try-on wins; without one the equipped skin is given.
    Core::SkinRef DisplayedSkin() const { return _previewSkin ? _previewSkin : Cosmetics().GetCurrentlySelectedSkin(); }
    Core::TrailRef DisplayedTrail() const {
        return _previewTrail ? _previewTrail : Cosmetics().GetCurrentlySelectedTrail();
    }

    void HandleItemEquipClick(CosmeticsMenuItem& item) override;
    void HandleItemSelectClick(CosmeticsMenuItem& item) override;
    void HandleItemUnlockClick(CosmeticsMenuItem& item) override;
    // `userClick` is false when the menu picks the tab itself, which is then not tracked.
    void TabSwitchButtonClick(ECosmeticsTab closetTab, bool userClick);

private:
    void OnCreate() override;
    void OnDestroy() override;
    static Core::CosmeticsSystem& Cosmetics();

    void HandleOpenCosmeticMenu();
    void HandleCloseCosmeticMenu();
    void Initialize();
    void SetupMenuItems();
    void UpdateItem(CosmeticsMenuItem& item, int currentLevelIndex, Core::CosmeticRef equipped,
                    Core::CosmeticRef selected);
    void UpdateCosmeticPreview();
    void SortSkins();
    void SortTrails();
    static bool GetItemVisibility(const CosmeticsMenuItem& item);
    CosmeticsMenuItem& SpawnItemView(Core::CosmeticRef cosmetic, Engine::Ref<Engine::Entity> parent);
    void ShowRewardScreen(Core::CosmeticRef cosmetic);
    void HandleSelectionChanged(Core::CosmeticRef cosmetic);
    void UpdateCosmeticUnlock(Core::CosmeticRef cosmetic);
    void HandleRewardScreenClose();
    void HandleMysteryBoxWidgetDisable();

    // Items are spawned under skinsParent and trailsParent; the two content parents are what a tab
    // switch shows and hides.
    Engine::Ref<Engine::Entity> skinsParent;
    Engine::Ref<Engine::Entity> trailsParent;
    Engine::Ref<Engine::Entity> normalSkinsContentParent;
    Engine::Ref<Engine::Entity> trailsSkinsContentParent;
    Engine::Ref<CosmeticsMenuItem> itemTemplate;
    // Optional: without it, puzzle cosmetics use itemTemplate.
    Engine::Ref<CosmeticsMenuItem> puzzleItemTemplate;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<ShopTabSwitchButton> btnSkins;
    Engine::Ref<ShopTabSwitchButton> btnTrails;
    Engine::Ref<Engine::Image> _imgCurrentTrail;
    Engine::Ref<ShopMysteryBoxWidget> mysteryBoxWidget;
    Velmor::UI::TabBarRef navBar;
    Velmor::UI::TabViewRef closetTabView;

    // Both lists keep the spawn order; sorting moves only the entities.
    std::vector<Engine::Ref<CosmeticsMenuItem>> _skinItems;
    std::vector<Engine::Ref<CosmeticsMenuItem>> _trailItems;
    // Null while no skin is tried on, as _previewTrail is for trails.
    Core::SkinRef _previewSkin;
    Core::TrailRef _previewTrail;
    bool _isInitialized = false;
};

}
