#pragma once

#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Text/Label.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelsDB.h"

namespace Ostrand::ChallengeLevels {

/// One level's cell in the library.
class LibraryLevelUI final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LibraryLevelUI>& type);

    static constexpr std::string_view LocalizationKeyMuseum = "CHALLENGE_LEVEL_ITERATIVE_UNLOCK_TEXT_MUSEUM";
    static constexpr std::string_view LocalizationKeyOffice = "CHALLENGE_LEVEL_ITERATIVE_UNLOCK_TEXT_OFFICE";
    static constexpr std::string_view LocalizationKeyLab = "CHALLENGE_LEVEL_ITERATIVE_UNLOCK_TEXT_LAB";
    static constexpr std::string_view LocalizationKeyStore = "CHALLENGE_LEVEL_ITERATIVE_UNLOCK_TEXT_STORE";
    /// The caption of a super level, by the theme that its asset's name holds; empty for none.
    static std::string_view UnlockCaptionKey(std::string_view assetName);

    /// (zone index, level index)
    Engine::Event<int, int> OnSuperChallengeLevelUnlocked;

    int zoneIndex = 0;
    int levelIndex = 0;

    void InitLevel(const CLLevelBaseDataSO& baseData, bool superChallengeUnlockable);
    void SetStatus(const CLLevelLiveData& liveData, const CLLevelBaseDataSO& baseData);
    void PlayFirstTime();
    void PlayAgainButton();
    void HandleUnlockRVButtonClicked();
    /// A tap on the grey play button of a super level that waits for its zone's wins: says how many are left.
    void ExplainWaitingSuperLevel();
    void Debug_SetPlayLevel();
    static bool IsIterativeSuperChallengeOpen();

    void SetNeverPlayedUI();
    void SetFailedUI();
    void SetSucceededUI();
    void SetNeverPlayedRVLevel();
    void SetNeverPlayedRvLevelIterative();
    void SetFailedRVLevel();
    void SetSucceededRVLevel();

private:
    void OnCreate() override;
    void OnEnable() override;
    void HandleLevelSuccess();
    void SetLook(bool badge, bool lock, bool trophy, bool unlock, bool play, bool replay, bool completed);
    void SetPlayButton(bool isEnabled);

    Engine::Ref<Engine::Image> levelImage;
    Engine::Ref<Engine::Entity> lockIcon;
    Engine::Ref<Engine::Entity> completedIcon;
    Engine::Ref<Engine::Entity> playButtonGo;
    Engine::Ref<Engine::Entity> replayButtonGo;
    Engine::Ref<Engine::Entity> unlockButtonGo;
    Engine::Ref<Engine::Entity> trophyBadge;
    Engine::Ref<Engine::Entity> superChallengeLevelBadge;
    Engine::Ref<Engine::Entity> iterativeSuperChallengeOpen;
    Engine::Ref<Engine::Sprite> playButtonDisabledSprite;
    Engine::Ref<Engine::Sprite> playButtonEnabledSprite;
    Engine::Ref<Engine::Label> superChallengeUnlockedText;
    Engine::Ref<Engine::Label> levelNumberText;
    Engine::LocalizedString waitingHint; ///< With the variable "count", the wins still wanted.

    Engine::Ref<const CLLevelBaseDataSO> _baseData;
    bool _isUnlocked = false;
    bool _superChallengeUnlockable = false;
};

}
