#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Text/Label.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelsDB.h"
#include "game/UI/ChallengeLevels/LibraryLevelUI.h"

namespace Ostrand::ChallengeLevels {

/// One zone's block in the library: its cover and opening level while locked, its levels once open.
class LibraryZoneUI final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LibraryZoneUI>& type);

    static constexpr int SuperChallengeUnlockSucceededLevels = 3;

    int zoneIndex = 0;

    void InitZone(const CLZoneData& data, int zoneIndex);
    void SetZone(const CLZoneData& data, int lastUnlockedZoneIndex);
    static int GetZoneUnlockLevel(int defaultUnlockLevel);
    void UnlockZoneUI();
    void LockZoneUI();
    const std::vector<Engine::Ref<LibraryLevelUI>>& GetLevels() const { return levels; }
    Engine::Ref<LibraryLevelUI> GetLevel(int levelIndex) const;
    bool IsUnlockButtonShown() const { return unlockButton && unlockButton->GetEntity().IsActiveSelf(); }

private:
    void HandleUnlockButton();
    /// How many more main levels the player must win before the zone opens by itself.
    void ShowLevelsToGo(const CLZoneData& data);

    Engine::Ref<Engine::Entity> lockedParent;
    Engine::Ref<Engine::Entity> unlockedParent;
    Engine::Ref<Engine::Label> lockedZoneIndexLocalizeEvent;
    Engine::Ref<Engine::Label> lockedZoneUnlockLocalizeEvent;
    Engine::Ref<Engine::Label> unlockedZoneIndexLocalizeEvent;
    Engine::LocalizedString zoneIndexText;
    Engine::LocalizedString zoneUnlockText; ///< With "left", the levels still to win, and "X", the level after which.
    Engine::LocalizedString zoneUnlockNextText; ///< For the one level left.
    Engine::Ref<Engine::Image> zoneCoverImage;
    Engine::Ref<Engine::Image> lockedCoverImage;
    Engine::Ref<Engine::Button> unlockButton;
    std::vector<Engine::Ref<LibraryLevelUI>> levels;

    Engine::Ref<ChallengeLevelsDB> _db;
    bool _isUnlocked = false;
};

}
