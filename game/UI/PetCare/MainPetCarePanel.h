#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Graphics/UiParticles.h"
#include "engine/Ui/Text/Label.h"
#include "game/Systems/PetCareSystem/PetCareData.h"
#include "game/UI/Base/UIGroup.h"

namespace Ostrand::PetCare {

class CareActionButtonsController;
class KittyCareCleanCatFloatingText;
class PetCareCustomizeButtonView;
class PetCareIapPopupHelper;
class PetCareOffersHelper;
class PetCareSystem;
class PetFlyingEmoji;
class PetFoodBagUI;
class PetHeart;

/// The care page over the pet room: the happiness bar, the food count, the care buttons, the petting area and its
/// heart, the hearts that the kitten's joy sends up, and the hints of the first times. It shows what the pet feature
/// does and reports presses; the feature grants and saves.
class MainPetCarePanel final : public UI::UIGroup {
public:
    static void Describe(Engine::TypeBuilder<MainPetCarePanel>& type);

    void Show() override;
    Engine::Button& BtnFeed() const { return *_btnFeed; }
    /// The happiness that the bar shows.
    float BarValue() const { return _barValue; }
    void UpdateFoodBagUIs();
    /// Punches the heart meter.
    void BumpPetHeartGo();

    /// Asks the pet feature to sell a brush or a laser pointer for coins, or offers care items when coins are short.
    void HandleConsumableEmpty(PetCareDataBase::EConsumable type);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetFeedButtons();
    void SetFeedButton(bool isInteractable);
    /// The feed button for an advert in place of the plain one, or the plain one.
    void SetFeedRvButton(bool isShown);
    void EnablePetCareActions();
    void DisablePetCareActions();
    /// What a meal puts away: the wardrobe, the pet pack, both feed buttons' presses and the way out.
    void DisableAllButtons();
    void SetBar(float value);
    /// Under the bar, the food that would lift the kitten at the bar's value into its next mood.
    void ShowNeeds();
    void SetMeter(bool isShown, float fill = 0);
    void SetPettingZone(bool isOn);
    void SetPettingHint(bool isShown);
    void EndPettingHint();
    void After(float seconds, std::function<void()> action);
    /// A running care action ends as though the player had let go, so that nothing is left half done.
    void EndRunningActions();

    void HandleFeed();
    void HandleRewardedFeed();
    void HandleBrush();
    void HandlePlay();
    void HandleClose();
    void HandleCustomize();
    void HandleOnPetCustomizePanelOpen();
    void HandleOnPetCustomizePanelClose();
    void StartFeedingUI(const FeedingData& data);
    Engine::Routine SpawnFlyingEmojis();
    void ShuffleEmojiSpawnPoints();
    void HandleEatingFinished();
    void HandlePetInputPress();
    void HandlePetInputRelease();
    void HandlePettingComplete(const PettingResult& result);
    void HandleOnBrushStart();
    void HandleOnBrushStop();
    void HandleOnPlayAttack();
    void StreamHearts(bool isStreaming);
    void PlayCompletionEffects();
    Engine::Routine UpdateHappinessBarContinuous(float initial, float final, float timeToFill, float initialDelay);

    void RunBar(float initial, float final, float timeToFill, float initialDelay);
    PetCareSystem& System() const;

    Engine::Ref<Engine::Button> _btnNext;
    Engine::Ref<Engine::Entity> _goTxtTitle;
    Engine::Ref<Engine::Entity> happinessBarParent;
    /// What makes way for the wardrobe: the room's columns of offers, the kitten's name.
    std::vector<Engine::Ref<Engine::Entity>> hiddenInWardrobe;
    Engine::Ref<Engine::Image> happinessBarFill;
    Engine::Ref<Engine::Entity> happinessBarLock;
    Engine::Ref<Engine::Label> needsText;
    Engine::LocalizedString needsOneBag;
    /// With the variable "bags".
    Engine::LocalizedString needsBags;
    Engine::Ref<Engine::Button> _btnFeed;
    Engine::Ref<CareActionButtonsController> careActionButtonsController;
    Engine::Ref<PetCareCustomizeButtonView> petCareCustomizeButtonView;
    Engine::Ref<PetFoodBagUI> _kittyFoodBagUI;
    /// Stream from the kitten into the heart meter while it is petted or brushed.
    Engine::Ref<Engine::UiParticles> attractorHeartsParticle;
    /// Bursts from the kitten into the heart meter at each pounce of the laser game.
    Engine::Ref<Engine::UiParticles> attractorHeartsBurstParticle;
    Engine::Ref<Engine::UiParticles> pettingCompleteHeartParticle;
    Engine::Ref<Engine::UiParticles> pettingCompleteBurstParticle;
    Engine::Ref<KittyCareCleanCatFloatingText> kittyCareCleanCatFloatingText;
    Engine::Ref<Engine::Entity> brushingTutorial;
    Engine::Ref<Engine::Entity> playTimeTutorial;
    Engine::Ref<Engine::Entity> pettingHandGo;
    Engine::Ref<Engine::Entity> petMeTextGo;
    Engine::Ref<Engine::Entity> pettingHeartGo;
    Engine::Ref<Engine::Image> pettingHeartFillImage;
    Engine::Ref<Engine::Entity> pettingInputZone;
    Engine::Ref<PetCareOffersHelper> petCareOffersHelper;
    Engine::Ref<PetCareIapPopupHelper> petCareIapPopupHelper;
    Engine::Ref<PetHeart> _heart;
    Engine::Ref<PetFlyingEmoji> _flyingEmojiPrefab;
    std::vector<Engine::Ref<Engine::Entity>> _flyingEmojiSpawnPosList;
    float _flyingEmojiCreationMaxTime = 0.3f;
    float _kittyEatingDuration = 2;

    float _barValue = 0;
    /// The bags that the needs line names, so that a running bar rewrites it only when they change.
    int _shownNeedBags = -1;
    bool _shouldShowTutorialAfterFeeding = false;
    bool _isPettingCompletionInProgress = false;
    bool _isPettingTutorialInProgress = false;
    bool _isPetting = false;
    bool _isBrushing = false;
    bool _isPlaying = false;
    Engine::RoutineHandle _happinessBarUpdateRoutine;
    Engine::RoutineHandle _emojiRoutine;
    /// Consumed from the front; shuffled again when empty.
    std::vector<Engine::Ref<Engine::Entity>> _flyingEmojiSpawnPosShuffledList;
    Engine::Tween _meterTween;
    Engine::Tween _heartBumpTween;
};

}
