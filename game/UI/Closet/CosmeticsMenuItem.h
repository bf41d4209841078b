/*
 * Declares a closet item with the state it draws and the interface it reports to. The closet fills
 * a CosmeticItemState, with a LevelRequirement inside, and hands it over through SetState; taps go
 * the other way through ICosmeticMenuItemListener. Lock, equip and selection are separate flags,
 * so one item can be both worn and on preview.
 */
#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Text/Label.h"
#include "framework/Notifiers/UINotifierWidget.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"

namespace Ostrand::UI {

/// The main level that a trail asks for before it can be unlocked in the closet.
struct LevelRequirement {
    // Stands for no requirement; it does not count as complete either, so it offers no unlock
    // button.
    static const LevelRequirement None;

    LevelRequirement() = default;
    // The level must be passed, not only reached: required index 4 is incomplete at current index
    // 4 and complete at 5.
    LevelRequirement(int requiredLevel, int currentLevel)
        : RequiredLevel(requiredLevel), CurrentLevel(currentLevel), HasRequirement(requiredLevel > 0),
          IsComplete(requiredLevel < currentLevel) {}

    /// As the player counts.
    int RequiredLevelNumber() const { return RequiredLevel + 1; }

    int RequiredLevel = 0; ///< A level index.
    int CurrentLevel = 0;
    bool HasRequirement = false;
    bool IsComplete = false;
};

struct CosmeticItemState {
    // The lock plays no part here: a locked item can be tried on but not equipped.
    bool IsSelectable() const { return !isSelected; }
    bool IsEquippable() const { return !isEquipped && !isLocked; }

    bool isEquipped = false; ///< Worn in levels.
    bool isSelected = false; ///< On the preview cat.
    // Locked until the closet says otherwise.
    bool isLocked = true;
    LevelRequirement levelRequirement;
};

class CosmeticsMenuItem;

class ICosmeticMenuItemListener {
public:
    virtual ~ICosmeticMenuItemListener() = default;

    virtual void HandleItemEquipClick(CosmeticsMenuItem& item) = 0;
    virtual void HandleItemSelectClick(CosmeticsMenuItem& item) = 0;
    virtual void HandleItemUnlockClick(CosmeticsMenuItem& item) = 0;
};

/// One skin or trail of the closet. It shows its state and reports taps; the closet decides.
class CosmeticsMenuItem final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CosmeticsMenuItem>& type);

    const CosmeticItemState& CurrentState() const { return _state; }
    Core::CosmeticRef Cosmetic() const { return _cosmetic; }

    // Must run before SetState and before any tap, as these use the cosmetic and the listener.
    void Initialize(Core::CosmeticRef cosmetic, ICosmeticMenuItemListener& listener);
    void SetState(const CosmeticItemState& state);
    void ClearNotifier();

private:
    void OnCreate() override;
    void UpdateState();

    Engine::Ref<Engine::Image> cosmeticImage;
    Engine::Ref<Engine::Button> rewardedButton;
    // This widget, the two banners, the background image and the event indicator may be left
    // unbound; the other references must be set.
    Engine::Ref<Velmor::Notifiers::UINotifierWidget> newNotifier;
    Engine::Ref<Engine::Entity> premiumBanner;
    Engine::Ref<Engine::Entity> vipBanner;
    Engine::Ref<Engine::Image> mainBackgroundImage;
    Engine::Color mainBackgroundPremiumColor{100, 92, 74, 1};
    Engine::Color mainBackgroundDefaultColor{1, 1, 1, 1};
    Engine::Ref<Engine::Entity> lockedOverlay;
    Engine::Ref<Engine::Entity> lockedStaticText;
    Engine::Ref<Engine::Label> lockedDynamicText;
    Engine::LocalizedString levelText; ///< With the number as {LEVEL}.
    Engine::Ref<Engine::Entity> selectedOverlay;
    Engine::Ref<Engine::Button> selectButton;
    Engine::Ref<Engine::Entity> eventIndicator;
    Engine::Ref<Engine::Button> equipButton;
    Engine::Ref<Engine::Entity> equippedIndicator;

    CosmeticItemState _state;
    Core::CosmeticRef _cosmetic;
    // Not owned; the listener must still be there whenever the item is tapped.
    ICosmeticMenuItemListener* _listener = nullptr;
};

}
