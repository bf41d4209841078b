#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Graphics/UiParticles.h"
#include "engine/Ui/Text/Label.h"
#include "engine/Ui/UiRect.h"
#include "framework/Audio/AudioDefinitions.h"
#include "game/Systems/LevelActionQueue/IActionQueueable.h"
#include "game/Systems/PetCareSystem/PetCareTypes.h"
#include "game/UI/Base/UIGroup.h"

namespace Ostrand::PetCare {

class PetAvatar;
class PetCareSystem;

/// The frame colour of a mood: sad, neutral, happy or very happy.
struct MoodFrames {
    static void Describe(Engine::TypeBuilder<MoodFrames>& type);

    /// None for a state that is no mood.
    std::optional<Engine::Color> Of(EPetState mood) const;

    Engine::Color sad{0.85f, 0.35f, 0.35f, 1};
    Engine::Color neutral{0.95f, 0.75f, 0.3f, 1};
    Engine::Color happy{0.45f, 0.8f, 0.4f, 1};
    Engine::Color veryHappy{0.95f, 0.45f, 0.75f, 1};
};

/// The kitten's button on the home screen: its mood, a lock and the rescue level while it is caged, a shake when it
/// starves with food waiting, and a badge while something is left to learn.
class PetCareHomeScreenButton final : public UI::UIGroup {
public:
    static void Describe(Engine::TypeBuilder<PetCareHomeScreenButton>& type);

    void UpdateAllUI();
    void ShowFirstTime();
    void RequestShowingOnboardingFinger();
    void SetIsOnboardingFingerVisible(bool visible);
    void UpdateUnlockTipText();
    void OnBtnFeedClick();
    Engine::Button& BtnFeedTheCat() const { return *_btnFeedTheCat; }
    Engine::UiRect& BtnFeedTheCat_OnboardingRectTr() const { return *_btnFeedTheCat_OnboardingRectTr; }
    bool IsShaking() const { return _isShakeAnimActive; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateLockState();
    void UpdateAvatar();
    void UpdateHappinessBar();
    void UpdateFeedButtonAnimState();
    void UpdateToolTipAndBadge();
    PetCareSystem& System() const;

    Engine::Ref<Engine::UiRect> _btnFeedTheCat_OnboardingRectTr;
    Engine::Ref<Engine::Animator> _animator_BtnFeedRoot;
    Engine::Ref<Engine::Animator> _animator_TxtUnlockHint;
    Engine::Ref<Engine::Button> _btnFeedTheCat;
    Engine::Ref<PetAvatar> _avatar;
    Engine::Ref<Engine::Entity> _go_Locked;
    Engine::Ref<Engine::Entity> _go_TxtUnlockHint;
    Engine::Ref<Engine::Label> _txtUnlockHint;
    Engine::Ref<Engine::Entity> _go_OnboardingFinger;
    Engine::LocalizedString localizedUnlockHint;
    Engine::LocalizedString localizedRescueHint; ///< In place of the other in the level that frees the pet.
    Engine::Ref<Engine::Image> _imgBarFrame;
    MoodFrames frames;
    Engine::Ref<Engine::Entity> noFoodToolTip;
    Engine::Ref<Engine::Entity> notificationBadge;
    bool _isFirstTimeButtonAnimActive = false;
    bool _isShakeAnimActive = false;
    bool _isFirstEnable = true;
    bool _shouldShowOnboardingFingerOnShow = false;
};

/// The badge that comes and goes in a level when the cat picks up a food bag, with a burst of kibble.
class PetCareInGameButton final : public UI::UIGroup {
public:
    static void Describe(Engine::TypeBuilder<PetCareInGameButton>& type);

    void SetFoodCollected(Engine::Transform& bagTransform);

private:
    Engine::Ref<Engine::Animator> _animator_FeedTheKittyBtnUI;
    Engine::Ref<PetAvatar> _avatar;
    Engine::Ref<Engine::Image> _imgBarFrame;
    MoodFrames frames;
    Engine::Ref<Engine::UiParticles> catFoodCollectParticle;
};

/// After the rescue level: the freed kitten, glad, and a Next button.
class PetRescuedPanel final : public UI::UIGroup {
public:
    static void Describe(Engine::TypeBuilder<PetRescuedPanel>& type);

    Engine::Event<> Event_OnKittyRescuedPageBtnNextClicked;
    Engine::Button& BtnNext() const { return *_btnNext; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Entity> _go_BtnOKRoot;
    Engine::Ref<Engine::Entity> _go_CatAvatarRoot;
    Engine::Ref<Engine::Entity> _go_Desc;
    Engine::Ref<Engine::Button> _btnNext;
    Engine::Ref<PetAvatar> _avatar;
};

/// The kitten still in its cage, and the level that frees it.
class TrappedPetPanel final : public UI::UIGroup {
public:
    static void Describe(Engine::TypeBuilder<TrappedPetPanel>& type);

    void CloseNow() override;

private:
    void OnCreate() override;
    void OnEnable() override;

    Engine::Ref<Engine::Entity> _go_BtnOKRoot;
    Engine::Ref<Engine::Entity> _go_TxtTitle;
    Engine::Ref<Engine::Entity> _go_CatAvatarRoot;
    Engine::Ref<Engine::Button> _btnNext;
    Engine::Ref<PetAvatar> _avatar;
    Engine::LocalizedString _localizedTitle;
    Engine::Ref<Engine::Label> _txtTitle;
};

/// At the start of a level after the rescue: the kitten is hungry, and its button leads to the first meal.
class PetCareIntroductionPanel final : public UI::UIGroup, public Core::IActionQueueable {
public:
    static void Describe(Engine::TypeBuilder<PetCareIntroductionPanel>& type);

    Core::EQueueType ActionQueueType() const override { return Core::EQueueType::LevelStart; }
    void StartAction() override;
    void AddSelfToStartQueue();
    void CloseNow() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void HandleHelp();

    Engine::Ref<Engine::Entity> _go_Cat;
    Engine::Ref<Engine::Entity> _go_HungryText;
    Engine::Ref<PetAvatar> _avatar;
    Engine::Ref<Engine::Entity> _go_BtnHelpRoot;
    Engine::Ref<Engine::Button> _btnNext;
    Velmor::Audio::Sfx meowSfx;
};

}
