/*
 * Declares the screens around a challenge level: the panels for a loss and a win, the question
 * before quitting, the invitation, the teaser, the reward and the library of zones. Library data
 * flows downwards, from CL_UIGroup_Library with the list of zones, through LibraryZoneUI with one
 * CLZoneData, to LibraryLevelUI with the base and live data of one level. Entry points such as
 * Show and StartAction take no arguments, so what they display has to be handed over beforehand
 * through setters or public fields. ChallengeLevelsView ties the screens together and gives them
 * out as references.
 */
#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Text/Label.h"
#include "framework/Audio/AudioDefinitions.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "framework/Rewards/ARewardDefinition.h"
#include "framework/UI/TabView/TabBar.h"
#include "framework/UI/TabView/TabViewList.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelsDB.h"
#include "game/Systems/LevelActionQueue/IActionQueueable.h"
#include "game/UI/Base/UIGroup.h"

namespace Ostrand::Economy {

// A forward declaration is enough here because the header only holds a Ref to the system; code
// that calls it has to include EconomySystem.h itself.
class EconomySystem;

}

namespace Ostrand::ChallengeLevels {

/// After a loss in a challenge: a retry in the first room, a revive by advert later, and a count of ten seconds after
/// which the level is given up. The way out without playing on shows after three.
class ChallengeLevelFailPanel final : public UI::UIGroup {
public:
    static void Describe(Engine::TypeBuilder<ChallengeLevelFailPanel>& type);

    // Also the starting value of _reviveCounter, so changing it moves both together.
    static constexpr float MaxReviveTimeInSeconds = 10;
    // Has to stay below MaxReviveTimeInSeconds: with 10 and 3 the way out is there for the last
    // seven seconds, while a delay of 10 or more would leave it no time to show.
    static constexpr float NoThanksButtonDelay = 3;

    enum class ButtonType { Revive, Retry };

    // Dereferences without a check, so the button has to be assigned before anyone asks for it.
    Engine::Button& NoThanksButton() const { return *_noThanksButton; }
    float ReviveCounter() const { return _reviveCounter; }

    /// `index` is the cat's picture: 0 caught (behind bars), 1 singed.
    void SetFailReason(int index, const std::string& failReason);
    // Show takes no argument, so the choice between revive and retry has to come in through this
    // separate call.
    void InitMode(ButtonType type);
    void Show() override;
    void CloseNow() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void SetCounter(float seconds);
    void SetLevelFailed();
    void HandleRevive();
    void HandleRetry();

    Engine::Ref<Engine::Entity> reviveButtonParent;
    Engine::Ref<Engine::Button> _reviveButton;
    Engine::Ref<Engine::Entity> retryButtonParent;
    Engine::Ref<Engine::Button> _retryButton;
    Engine::Ref<Engine::Entity> noThanksButtonParent;
    Engine::Ref<Engine::Button> _noThanksButton;
    Engine::Ref<Engine::Label> _reviveCounterText;
    Engine::Ref<Engine::Image> _reviveCounterFillImage;
    Engine::Ref<Engine::AudioSource> _countdownSound;
    // The pictures that the index of SetFailReason refers to, 0 for caught and 1 for singed, so
    // the order of the entries carries meaning and must not be shuffled.
    std::vector<Engine::Ref<Engine::Sprite>> _sprCatIcons;
    Engine::Ref<Engine::Image> _imgCat;
    Engine::Ref<UI::UIControl> _uiCtrl_ImgCage;

    // Starts full rather than at zero, because zero would read as a count that has already run
    // out.
    float _reviveCounter = MaxReviveTimeInSeconds;
    bool _isCounting = true;
    std::string _failReason;
};

/// After a won challenge: its coins, which an advert doubles.
class ChallengeLevelSuccessPanel final : public UI::UIGroup {
public:
    static void Describe(Engine::TypeBuilder<ChallengeLevelSuccessPanel>& type);

    Engine::Button& ClaimButton() const { return *claimButton; }
    // Closing is also what reports the win, so code that hides this panel by switching its entity
    // off directly would skip the success event.
    void CloseNow() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void GrantCoins(int amount);
    void HandleContinue();
    void HandleDoubleCoins();

    Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition> coinRewardDefinition;
    // Opening words of the doubling button's text. The coin sprite and the amount are appended
    // without a separator, so a space between them has to be part of the translation.
    Engine::LocalizedString localizedGetText;
    // Shown only while the economy is off; doubleCoinButton and continueButton take its place
    // while it is on, so a player sees either this one or those two.
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<Engine::Button> doubleCoinButton;
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Label> doubleCoinText;
    Engine::Ref<Engine::Label> gainedCoinText;
    Engine::Ref<Engine::Entity> rewardHolder;
    // May be empty: OnEnable tests it and treats a missing system like an economy that is switched
    // off.
    Engine::Ref<Economy::EconomySystem> _economySystem;
};

/// Asks whether to give up the level, behind the HUD's back button.
class ChallengeLevelsQuitPopUp final : public Engine::Component {
public:
    // This pop-up is a plain Component and not a UIGroup, so it is opened and closed by its own
    // EnablePopUp and DisablePopUp instead of Show and CloseNow.
    static void Describe(Engine::TypeBuilder<ChallengeLevelsQuitPopUp>& type);

    void EnablePopUp(int roomNumber);
    // Only deactivates the entity. The room number is left as it was, so CurrentRoomNumber still
    // answers after the pop-up has gone.
    void DisablePopUp() { GetEntity().SetActive(false); }
    int CurrentRoomNumber() const { return _currentRoomNumber; }

private:
    void OnCreate() override;
    void GiveUp();

    Engine::Ref<Engine::Button> giveUpButton;
    Engine::Ref<Engine::Button> backgroundCloseButton;
    Engine::Ref<Engine::Button> resumeButton;
    Engine::Ref<Engine::Label> roomText;
    Engine::LocalizedString roomTextKey; ///< With the variable "room".
    int _currentRoomNumber = 0;
};

/// The invitation to a zone that the player has just reached, before a main level starts.
class ClUIGroupPlayChallengeLevel final : public UI::UIGroup, public Core::IActionQueueable {
public:
    static void Describe(Engine::TypeBuilder<ClUIGroupPlayChallengeLevel>& type);

    // Puts the invitation among the actions of the level start, which is how it comes up before a
    // main level and not at some other moment.
    Core::EQueueType ActionQueueType() const override { return Core::EQueueType::LevelStart; }
    // The queue passes nothing along, so ZoneData and ZoneIndex have to be filled in before the
    // action's turn comes.
    void StartAction() override { ShowPanel(); }
    void ShowPanel();

    // Points to a zone that is owned elsewhere and must outlive its use here. If it points into a
    // vector, growing that vector leaves it dangling. Null means that no zone has been set.
    const CLZoneData* ZoneData = nullptr;
    // Zero by default, so it cannot tell an unset zone from a set one; test ZoneData for that.
    int ZoneIndex = 0;

private:
    void OnCreate() override;
    void Accept();
    void Dismiss();

    Engine::Ref<Engine::Button> okButton;
    Engine::Ref<Engine::Button> noThanksButton;
    Engine::Ref<Engine::Button> backgroundCloseButton;
    Engine::Ref<Engine::Entity> zoneImageParent;
    Engine::Ref<Engine::Entity> foreshadowParent;
    Engine::Ref<Engine::Label> zoneName;
    Engine::Ref<Engine::Label> infoText;
    Engine::Ref<Engine::Image> zoneImage;
};

/// Shows what finishing a zone brought.
class CL_UIGroup_RewardUnlocked final : public UI::UIGroup {
public:
    static void Describe(Engine::TypeBuilder<CL_UIGroup_RewardUnlocked>& type);

    // Hands out the button itself, so that whoever opens the panel can subscribe the step that
    // follows the reward.
    Engine::Button& btnNext() const { return *_btnNext; }
    void Init(const CLRewardBaseDataSO& reward);

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Button> _btnNext;
    Engine::Ref<Engine::Entity> _goRewardConfetti;
    Engine::Ref<Engine::Label> _txtRewardTitle;
    Engine::Ref<Engine::Image> _imgRewardIconFG;
    Velmor::Audio::Sfx sfx_Applaud;
    Velmor::Audio::Sfx sfx_Confetti;
    Velmor::Audio::Sfx sfx_Bonus;
    // Keeps the reward given to Init, since OnEnable and OnDisable receive no arguments through
    // which it could reach them.
    Engine::Ref<const CLRewardBaseDataSO> _rewardBaseData;
};

/// The teaser of challenges for a player who has not reached them: they open early after an advert.
class ClUIGroupForeshadow final : public UI::UIGroup {
public:
    static void Describe(Engine::TypeBuilder<ClUIGroupForeshadow>& type);

    void SetLevelText(int level);

private:
    void OnCreate() override;

    // A plain Label in spite of its name: the text has to be set on it, as it does not follow the
    // localized string by itself.
    Engine::Ref<Engine::Label> levelTextLocalizeEvent;
    Engine::Ref<Engine::Button> unlockButton;
    Engine::Ref<Engine::Button> notNowButton;
    Engine::Ref<Engine::Button> backgroundCloseButton;
    Engine::LocalizedString levelText; ///< With the variable "_LVL_".
};

class LibraryLevelUI;
class LibraryZoneUI;

/// One level's cell in the library.
class LibraryLevelUI final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LibraryLevelUI>& type);

    // These four constants are lookup keys for the localization table and not text to display. A
    // new theme needs its own key here as well as a case in UnlockCaptionKey.
    static constexpr std::string_view LocalizationKeyMuseum = "CHALLENGE_LEVEL_ITERATIVE_UNLOCK_TEXT_MUSEUM";
    static constexpr std::string_view LocalizationKeyOffice = "CHALLENGE_LEVEL_ITERATIVE_UNLOCK_TEXT_OFFICE";
    static constexpr std::string_view LocalizationKeyLab = "CHALLENGE_LEVEL_ITERATIVE_UNLOCK_TEXT_LAB";
    static constexpr std::string_view LocalizationKeyStore = "CHALLENGE_LEVEL_ITERATIVE_UNLOCK_TEXT_STORE";
    /// The caption of a super level, by the theme that its asset's name holds; empty for none.
    static std::string_view UnlockCaptionKey(std::string_view assetName);

    /// (zone index, level index)
    Engine::Event<int, int> OnSuperChallengeLevelUnlocked;

    // Together with levelIndex this is the cell's address, in the same order as the arguments of
    // OnSuperChallengeLevelUnlocked.
    int zoneIndex = 0;
    int levelIndex = 0;

    // Takes the level's fixed data, while SetStatus takes the live data that changes with play, so
    // progress can be refreshed without setting the cell up again. Whether the super challenge may
    // be unlocked is decided outside, as a cell does not know its neighbours.
    void InitLevel(const CLLevelBaseDataSO& baseData, bool superChallengeUnlockable);
    void SetStatus(const CLLevelLiveData& liveData, const CLLevelBaseDataSO& baseData);
    void PlayFirstTime();
    void PlayAgainButton();
    void HandleUnlockRVButtonClicked();
    void Debug_SetPlayLevel();
    // Static, so the answer cannot depend on a single cell.
    static bool IsIterativeSuperChallengeOpen();

    // The seven looks cover never played, failed and succeeded, once for ordinary levels and once
    // for RV levels, with an additional iterative form for an RV level that was never played.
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
    // Takes a flag for each of the seven parts, so a look has to decide about all of them and
    // cannot forget one left over from the previous look. The arguments are all bool: swapping
    // two, such as play and replay, still compiles.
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

    Engine::Ref<const CLLevelBaseDataSO> _baseData;
    bool _isUnlocked = false;
    bool _superChallengeUnlockable = false;
};

/// One zone's block in the library: its cover and opening level while locked, its levels once open.
class LibraryZoneUI final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LibraryZoneUI>& type);

    // How many levels have to be won before the super challenge can be unlocked; the outcome
    // reaches the cell as the superChallengeUnlockable flag of InitLevel.
    static constexpr int SuperChallengeUnlockSucceededLevels = 3;

    int zoneIndex = 0;

    // The parameter hides the member of the same name, so inside the body the member is reached
    // only through this->zoneIndex.
    void InitZone(const CLZoneData& data, int zoneIndex);
    void SetZone(const CLZoneData& data, int lastUnlockedZoneIndex);
    static int GetZoneUnlockLevel(int defaultUnlockLevel);
    void UnlockZoneUI();
    void LockZoneUI();
    const std::vector<Engine::Ref<LibraryLevelUI>>& GetLevels() const { return levels; }
    // Returns a Ref and not a C++ reference, so the result can be empty; test it before use.
    Engine::Ref<LibraryLevelUI> GetLevel(int levelIndex) const;
    // A missing button counts as not shown. The test covers the button's own active flag, so it
    // can be true while a parent, such as the hidden library list, keeps it off the screen.
    bool IsUnlockButtonShown() const { return unlockButton && unlockButton->GetEntity().IsActiveSelf(); }

private:
    void HandleUnlockButton();

    Engine::Ref<Engine::Entity> lockedParent;
    Engine::Ref<Engine::Entity> unlockedParent;
    Engine::Ref<Engine::Label> lockedZoneIndexLocalizeEvent;
    Engine::Ref<Engine::Label> lockedZoneUnlockLocalizeEvent;
    Engine::Ref<Engine::Label> unlockedZoneIndexLocalizeEvent;
    Engine::LocalizedString zoneIndexText;
    Engine::LocalizedString zoneUnlockText;
    Engine::Ref<Engine::Image> zoneCoverImage;
    Engine::Ref<Engine::Image> lockedCoverImage;
    Engine::Ref<Engine::Button> unlockButton;
    std::vector<Engine::Ref<LibraryLevelUI>> levels;

    Engine::Ref<ChallengeLevelsDB> _db;
    bool _isUnlocked = false;
};

/// The library tab: a block for each zone.
class CL_UIGroup_Library final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CL_UIGroup_Library>& type);

    // The parameter holds zone data and hides the member zones, which holds the blocks; the body
    // needs this->zones to reach the blocks. The same goes for SetLibraryItems.
    void InitLibraryItems(const std::vector<CLZoneData>& zones);
    void SetLibraryItems(const std::vector<CLZoneData>& zones);
    /// Refreshes every block from the database.
    void HandleOpenChallengeLevelMenu();
    void HandleCloseButtonClick();
    void HandleCloseChallengeLevelMenu() {}
    Engine::Ref<LibraryZoneUI> GetZone(int zoneIndex) const;
    const std::vector<Engine::Ref<LibraryZoneUI>>& GetZones() const { return zones; }
    // Zone first, then level, as in OnSuperChallengeLevelUnlocked. Both are plain ints, so a
    // swapped pair compiles and addresses another cell.
    Engine::Ref<LibraryLevelUI> GetLevel(int zoneIndex, int levelIndex) const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    std::vector<Engine::Ref<LibraryZoneUI>> zones;
    /// What holds the blocks, which is active only while the tab shows.
    Engine::Ref<Engine::Entity> list;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Velmor::UI::TabView> tabView;
    Velmor::Core::DefinitionRef<Velmor::UI::TabBarDefinition> navBar;
    bool _isInitialized = false;
};

/// The challenge screens of the base scene, for the challenge controller.
class ChallengeLevelsView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChallengeLevelsView>& type);

    // Like the getters below, this dereferences its Ref unchecked: a screen has to be assigned in
    // the view before it is asked for.
    CL_UIGroup_Library& Library() const { return *uiGroup_Library; }
    ChallengeLevelSuccessPanel& SuccessPanel() const { return *uiGroupLevelSuccessPanel; }
    ChallengeLevelFailPanel& FailPanel() const { return *uiGroupFailPanel; }
    ClUIGroupForeshadow& Foreshadow() const { return *uiGroup_Foreshadow; }
    ClUIGroupPlayChallengeLevel& PlayChallengeLevel() const { return *uiGroup_PlayChallengeLevel; }
    CL_UIGroup_RewardUnlocked& RewardUnlocked() const { return *uiGroup_RewardUnlocked; }
    ChallengeLevelsQuitPopUp& QuitPopUp() const { return *quitPopUp; }

    void UnlockNewZoneWithIndex(int index);

private:
    void OnCreate() override;

    Engine::Ref<CL_UIGroup_Library> uiGroup_Library;
    Engine::Ref<ChallengeLevelSuccessPanel> uiGroupLevelSuccessPanel;
    Engine::Ref<ChallengeLevelFailPanel> uiGroupFailPanel;
    Engine::Ref<ClUIGroupForeshadow> uiGroup_Foreshadow;
    Engine::Ref<ClUIGroupPlayChallengeLevel> uiGroup_PlayChallengeLevel;
    Engine::Ref<CL_UIGroup_RewardUnlocked> uiGroup_RewardUnlocked;
    Engine::Ref<ChallengeLevelsQuitPopUp> quitPopUp;
    Engine::Ref<ChallengeLevelsDB> _db;
};

}
