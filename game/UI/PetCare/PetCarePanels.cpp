/*
 * Drives the kitten's buttons and story pages: the home screen button, the in-level food badge,
 * and the trapped, rescued and introduction pages. Each reads the onboarding state, mood or rescue
 * level from the one PetCareSystem and passes a mood to its PetAvatar. The home button also
 * listens to PetCareEvents while enabled, so food and happiness changes reach it without polling.
 * The three pages hide their parts on enable and reveal them one after another with real-time
 * timers. The introduction waits its turn in the level's action queue and, on a tap, goes on
 * through the home button's own click handler.
 */
#include "game/UI/PetCare/PetCarePanels.h"

#include "engine/Animation/Tween.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text/Text.h"
#include "framework/Audio/AudioManager.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/UI/Hud/PreGameView.h"
#include "game/UI/PetCare/PetAvatar.h"
#include "game/UI/PetCare/PetCareUIManager.h"

namespace Ostrand::PetCare {

using namespace Engine;
using Core::SaveGameSystem;
using Flow = EPetOnboardingFlowState;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(PetCareHomeScreenButton, UI::UIGroup);
ENGINE_TYPE(PetCareInGameButton, UI::UIGroup);
ENGINE_TYPE(PetRescuedPanel, UI::UIGroup);
ENGINE_TYPE(TrappedPetPanel, UI::UIGroup);
ENGINE_TYPE(PetCareIntroductionPanel, UI::UIGroup);

namespace {

// The result is dereferenced unchecked, so the system must be registered before any of these
// groups is enabled or clicked.
PetCareSystem& ThePetCareSystem() {
    return *SystemProvider::Get<PetCareSystem>();
}

/// Calls `action` after that many seconds of real time, unless `owner` has gone.
template <class Owner> void After(Owner& owner, float seconds, std::function<void()> action) {
    Tween::Timer(owner, seconds).RealTime().OnComplete(&owner, std::move(action));
}

// Lets a prefab leave out optional parts: an unset reference is skipped.
void SetActive(const Ref<Entity>& entity, bool isActive) {
    if (entity) entity->SetActive(isActive);
}

// Silent when there is no audio manager or when no valid sound has been assigned.
void PlaySound(const Velmor::Audio::Sfx& sfx) {
    if (const auto audio = Velmor::Audio::AudioManager::Instance(); audio && sfx.IsValid()) audio->PlaySfx(sfx);
}

}

void MoodFrames::Describe(TypeBuilder<MoodFrames>& type) {
    type.Field("sad", &MoodFrames::sad)
        .Field("neutral", &MoodFrames::neutral)
        .Field("happy", &MoodFrames::happy)
        .Field("veryHappy", &MoodFrames::veryHappy);
}

std::optional<Color> MoodFrames::Of(EPetState mood) const {
    // Five moods share four colours, as VerySad and Sad both give the sad one. Other states, such
    // as an activity, give none, and the callers then leave the frame's paint as it is.
    switch (mood) {
    case EPetState::VerySad:
    case EPetState::Sad: return sad;
    case EPetState::Soso: return neutral;
    case EPetState::Happy: return happy;
    case EPetState::VeryHappy: return veryHappy;
    default: return std::nullopt;
    }
}

// --- The home button.

void PetCareHomeScreenButton::Describe(TypeBuilder<PetCareHomeScreenButton>& type) {
    type.Base<UIGroup>()
        .Field("_btnFeedTheCat_OnboardingRectTr", &PetCareHomeScreenButton::_btnFeedTheCat_OnboardingRectTr)
        .Field("_animator_BtnFeedRoot", &PetCareHomeScreenButton::_animator_BtnFeedRoot)
        .Field("_animator_TxtUnlockHint", &PetCareHomeScreenButton::_animator_TxtUnlockHint)
        .Field("_btnFeedTheCat", &PetCareHomeScreenButton::_btnFeedTheCat)
        .Field("_avatar", &PetCareHomeScreenButton::_avatar)
        .Field("_go_Locked", &PetCareHomeScreenButton::_go_Locked)
        .Field("_go_TxtUnlockHint", &PetCareHomeScreenButton::_go_TxtUnlockHint)
        .Field("_txtUnlockHint", &PetCareHomeScreenButton::_txtUnlockHint)
        .Field("_go_OnboardingFinger", &PetCareHomeScreenButton::_go_OnboardingFinger)
        .Field("localizedUnlockHint", &PetCareHomeScreenButton::localizedUnlockHint)
        .Field("localizedRescueHint", &PetCareHomeScreenButton::localizedRescueHint)
        .Field("_imgBarFrame", &PetCareHomeScreenButton::_imgBarFrame)
        .Field("frames", &PetCareHomeScreenButton::frames)
        .Field("noFoodToolTip", &PetCareHomeScreenButton::noFoodToolTip)
        .Field("notificationBadge", &PetCareHomeScreenButton::notificationBadge);
}

PetCareSystem& PetCareHomeScreenButton::System() const {
    return ThePetCareSystem();
}

void PetCareHomeScreenButton::OnCreate() {
    UIGroup::OnCreate();
    _btnFeedTheCat->OnClick.Subscribe(this, &PetCareHomeScreenButton::OnBtnFeedClick);
}

// The state is drawn in full first and then kept up by subscriptions that last only while the
// button is enabled, so whatever changed in between is caught by UpdateAllUI.
void PetCareHomeScreenButton::OnEnable() {
    UIGroup::OnEnable();
    UpdateAllUI();
    // A new bag count can start or stop the starving state but not the happiness, so the bar is
    // left alone.
    PetCareEvents::OnFoodBagCountChange.SubscribeWhileEnabled(this, [this](int) {
        UpdateFeedButtonAnimState();
        UpdateAvatar();
    });
    // The bar and the shake are checked on every change, but the avatar is set again only when the
    // ratio crosses into another mood. A small rise within one mood leaves it untouched.
    PetCareEvents::OnHappinessValueChange.SubscribeWhileEnabled(this, [this](float now, float before) {
        UpdateFeedButtonAnimState();
        UpdateHappinessBar();
        if (System().GetAvatarStateFromRatio(now) != System().GetAvatarStateFromRatio(before)) UpdateAvatar();
    });
    // The care page and this button take turns: the page's opening closes the button, and its
    // closing refreshes it.
    PetCareEvents::OnPetCarePanelHide.SubscribeWhileEnabled(this, &PetCareHomeScreenButton::UpdateAllUI);
    PetCareEvents::OnPetCarePanelShow.SubscribeWhileEnabled(this, &PetCareHomeScreenButton::CloseNow);
    // It goes with the rest of the home screen, as a challenge loads too, and not only at the cat's first move.
    UI::UIEvents::OnPreGameViewHideRequest.SubscribeWhileEnabled(this, &PetCareHomeScreenButton::CloseNow);
    // The face is set again as the home screen settles, and for longer the first time.
    for (const float delay : {0.1f, 0.3f}) After(*this, delay, [this] { UpdateAvatar(); });
    // The exchange makes this happen once per button. The first enable sets the face after 0.1,
    // 0.3, 0.5 and 0.7 seconds, later ones after 0.1 and 0.3 only.
    if (std::exchange(_isFirstEnable, false))
        for (const float delay : {0.5f, 0.7f}) After(*this, delay, [this] { UpdateAvatar(); });
    UpdateUnlockTipText();
    // Redeems a request that RequestShowingOnboardingFinger stored while the button was inactive,
    // and clears it so that the next enable does not show the finger again.
    if (std::exchange(_shouldShowOnboardingFingerOnShow, false)) SetActive(_go_OnboardingFinger, true);
    // Worked out once per enable. The event handlers above do not refresh the tool tip or the
    // badge.
    UpdateToolTipAndBadge();
}

// Both animation flags are cleared so that the next enable starts afresh: a first-time flag left
// set would make UpdateFeedButtonAnimState return early, and a shake flag left set would keep it
// from sending a trigger.
void PetCareHomeScreenButton::OnDisable() {
    _isFirstTimeButtonAnimActive = false;
    _isShakeAnimActive = false;
    SetIsOnboardingFingerVisible(false);
    UIGroup::OnDisable();
}

// Leaves out the unlock hint, the tool tip and the badge, which OnEnable updates separately.
void PetCareHomeScreenButton::UpdateAllUI() {
    UpdateLockState();
    UpdateAvatar();
    UpdateFeedButtonAnimState();
    UpdateHappinessBar();
}

void PetCareHomeScreenButton::ShowFirstTime() {
    // Set before Show, so that an update run from OnEnable returns early instead of sending Idle
    // against the IncomeAndGlow trigger below. It stays set until the button is clicked or
    // disabled.
    _isFirstTimeButtonAnimActive = true;
    Show();
    if (_animator_BtnFeedRoot) _animator_BtnFeedRoot->SetTrigger("IncomeAndGlow");
    if (_animator_TxtUnlockHint) _animator_TxtUnlockHint->SetTrigger("Income");
    UpdateUnlockTipText();
}

void PetCareHomeScreenButton::RequestShowingOnboardingFinger() {
    if (GetEntity().IsActive()) return SetActive(_go_OnboardingFinger, true);
    _shouldShowOnboardingFingerOnShow = true;
}

// Also drops a stored request, whichever value is passed, so hiding the finger cancels one that
// was still waiting for the next enable.
void PetCareHomeScreenButton::SetIsOnboardingFingerVisible(bool visible) {
    SetActive(_go_OnboardingFinger, visible);
    _shouldShowOnboardingFingerOnShow = false;
}

void PetCareHomeScreenButton::UpdateUnlockTipText() {
    if (!_txtUnlockHint) return;
    const int rescueLevel = System().KittyRescueLevelNum();
    // In the level that frees it, the kitten asks for help rather than name the level that the player is in.
    const auto main = Core::ProgressProviderUtility::MainLevelsProgressProvider();
    // Without a progress provider, or with no rescue text assigned, the hint falls through to the
    // one that names the level.
    if (main && main->CurrentLevel() == rescueLevel && !localizedRescueHint.IsEmpty()) {
        _txtUnlockHint->SetText(localizedRescueHint.Get());
        return;
    }
    // The placeholder is filled after localization, so translators can place it anywhere. With
    // rescue level 5, "Level _LVL_" becomes "Level 5".
    _txtUnlockHint->SetText(Text::Replace(localizedUnlockHint.Get(), "_LVL_", std::to_string(rescueLevel)));
}

// Runs on a tap, and is also called directly by the introduction's HandleHelp, so it must not
// count on a real click having happened.
void PetCareHomeScreenButton::OnBtnFeedClick() {
    PetCareSystem& system = System();
    // States before KittyRescued lead to the trapped page, that state and later ones to the
    // feeding panel. The comparison relies on the enum being declared in story order.
    if (system.PetOnboardingFlowState() < Flow::KittyRescued) {
        system.ShowTrappedPetPanel(false);
        PetCareEvents::OnTrappedPetPanelOpen();
    } else {
        system.OpenFeedingPanel();
    }
    // The exchange comes first in the condition, so the flag is cleared even without an animator,
    // and UpdateFeedButtonAnimState takes over again from here.
    if (std::exchange(_isFirstTimeButtonAnimActive, false) && _animator_BtnFeedRoot)
        _animator_BtnFeedRoot->SetTrigger("Idle");
    SetIsOnboardingFingerVisible(false);
}

void PetCareHomeScreenButton::UpdateLockState() {
    const bool isCaged = System().PetOnboardingFlowState() < Flow::KittyRescued;
    SetActive(_go_Locked, isCaged);
    SetActive(_go_TxtUnlockHint, isCaged);
}

void PetCareHomeScreenButton::UpdateAvatar() {
    // An inactive avatar is passed over. The delayed calls from OnEnable may well arrive when it
    // is hidden.
    if (!_avatar || !_avatar->GetEntity().IsActive()) return;
    const PetCareSystem& system = System();
    // Up to TrappedKittyShown the face is Sad whatever the stored happiness says. After that it
    // follows the system's mood.
    _avatar->SetState(system.PetOnboardingFlowState() <= Flow::TrappedKittyShown ? EPetState::Sad
                                                                                 : system.GetCurrentAvatarState());
}

void PetCareHomeScreenButton::UpdateHappinessBar() {
    if (!_imgBarFrame) return;
    if (const auto colour = frames.Of(System().GetCurrentAvatarState())) _imgBarFrame->SetPaint(*colour);
}

void PetCareHomeScreenButton::UpdateFeedButtonAnimState() {
    if (_isFirstTimeButtonAnimActive) return;
    const PetCareSystem& system = System();
    // Starving needs all three: rescued, food in the bag and no happiness left. With 2 bags and
    // happiness 0 it is true; with 0 bags, or happiness at 0.1, it is false, since there would be
    // nothing to feed or no urgency.
    const bool isStarving = system.PetOnboardingFlowState() >= Flow::KittyRescued && system.CurrentFoodBagCount() > 0 &&
                            system.HappinessValue() <= 0;
    if (!_isShakeAnimActive && _animator_BtnFeedRoot) _animator_BtnFeedRoot->SetTrigger(isStarving ? "Shake" : "Idle");
    _isShakeAnimActive = isStarving;
}

void PetCareHomeScreenButton::UpdateToolTipAndBadge() {
    const PetCareSystem& system = System();
    const bool isRescued = system.PetOnboardingFlowState() >= Flow::KittyRescued;
    const EPetState mood = system.GetCurrentAvatarState();
    // Shows when there is food to give and the mood is Sad or lower, so with 0 bags it stays
    // hidden. The comparison needs the enum to place the sad moods lowest.
    SetActive(noFoodToolTip, isRescued && system.CurrentFoodBagCount() > 0 && mood <= EPetState::Sad);

    const Core::SaveFileData& data = SaveGameSystem::Read();
    // One unfinished lesson out of petting, brushing and playtime is enough.
    const bool isLearning = !data.isKittyPettingOnboardingComplete || !data.isBrushingOnboardingComplete ||
                            !data.isPlaytimeOnboardingComplete;
    const auto main = Core::ProgressProviderUtility::MainLevelsProgressProvider();
    // Due from the unlock level itself: if that is 12, level 11 gives false and level 12 true,
    // until the wardrobe lesson is complete. Without a progress provider it is false.
    const bool isWardrobeDue = !data.isCustomizationOnboardingComplete && main &&
                               main->CurrentLevel() >= system.RemoteConfigDataProvider().CustomizationUnlockLevel();
    // Before the rescue the badge stays off, even though the lessons are unfinished then too.
    SetActive(notificationBadge, isRescued && (isLearning || isWardrobeDue));
}

// --- The in-level badge.

void PetCareInGameButton::Describe(TypeBuilder<PetCareInGameButton>& type) {
    type.Base<UIGroup>()
        .Field("_animator_FeedTheKittyBtnUI", &PetCareInGameButton::_animator_FeedTheKittyBtnUI)
        .Field("_avatar", &PetCareInGameButton::_avatar)
        .Field("_imgBarFrame", &PetCareInGameButton::_imgBarFrame)
        .Field("frames", &PetCareInGameButton::frames)
        .Field("catFoodCollectParticle", &PetCareInGameButton::catFoodCollectParticle);
}

// The mood is read once, at pick-up, and gives both face and frame; the badge does not follow
// later changes while it is on screen. It closes itself after 2.2 seconds of real time.
void PetCareInGameButton::SetFoodCollected(Transform&) {
    const PetCareSystem& system = ThePetCareSystem();
    Show();
    const EPetState mood = system.GetCurrentAvatarState();
    if (_avatar) _avatar->SetState(mood);
    // A very sad kitten shows the sad frame here too.
    if (const auto colour = frames.Of(mood); colour && _imgBarFrame) _imgBarFrame->SetPaint(*colour);
    if (_animator_FeedTheKittyBtnUI) _animator_FeedTheKittyBtnUI->SetTrigger("ComeAndGo");
    if (catFoodCollectParticle) catFoodCollectParticle->Play();
    After(*this, 2.2f, [this] { CloseNow(); });
}

// --- The rescued page.

void PetRescuedPanel::Describe(TypeBuilder<PetRescuedPanel>& type) {
    type.Base<UIGroup>()
        .Field("_go_BtnOKRoot", &PetRescuedPanel::_go_BtnOKRoot)
        .Field("_go_CatAvatarRoot", &PetRescuedPanel::_go_CatAvatarRoot)
        .Field("_go_Desc", &PetRescuedPanel::_go_Desc)
        .Field("_btnNext", &PetRescuedPanel::_btnNext)
        .Field("_avatar", &PetRescuedPanel::_avatar);
}

void PetRescuedPanel::OnCreate() {
    UIGroup::OnCreate();
    _btnNext->OnClick.Subscribe(this, [this] {
        // The page closes before the event is raised, so listeners can open what comes next
        // without this page in the way.
        CloseNow();
        Event_OnKittyRescuedPageBtnNextClicked();
    });
}

void PetRescuedPanel::OnEnable() {
    UIGroup::OnEnable();
    // Paired with the show request in OnDisable: the pre-game view is asked to go for as long as
    // this page is enabled.
    UI::UIEvents::OnPreGameViewHideRequest();
    PetCareEvents::OnKittyRescue(1);
    // Hidden on every enable, not just the first, so the reveal starts from an empty page each
    // time: kitten at 0.04 seconds, description at 0.07, button at 0.1.
    for (const Ref<Entity>& part : {_go_Desc, _go_CatAvatarRoot, _go_BtnOKRoot}) SetActive(part, false);
    After(*this, 0.04f, [this] {
        // The avatar's root is switched on before the mood is set, so the mood goes to an avatar
        // that is already showing.
        SetActive(_go_CatAvatarRoot, true);
        if (_avatar) _avatar->SetState(EPetState::VeryHappy);
    });
    After(*this, 0.07f, [this] { SetActive(_go_Desc, true); });
    After(*this, 0.1f, [this] { SetActive(_go_BtnOKRoot, true); });
}

void PetRescuedPanel::OnDisable() {
    UIGroup::OnDisable();
    UI::UIEvents::OnPreGameViewShowRequest();
}

// --- The trapped page.

void TrappedPetPanel::Describe(TypeBuilder<TrappedPetPanel>& type) {
    type.Base<UIGroup>()
        .Field("_go_BtnOKRoot", &TrappedPetPanel::_go_BtnOKRoot)
        .Field("_go_TxtTitle", &TrappedPetPanel::_go_TxtTitle)
        .Field("_go_CatAvatarRoot", &TrappedPetPanel::_go_CatAvatarRoot)
        .Field("_btnNext", &TrappedPetPanel::_btnNext)
        .Field("_avatar", &TrappedPetPanel::_avatar)
        .Field("_localizedTitle", &TrappedPetPanel::_localizedTitle)
        .Field("_txtTitle", &TrappedPetPanel::_txtTitle);
}

void TrappedPetPanel::OnCreate() {
    UIGroup::OnCreate();
    _btnNext->OnClick.Subscribe(this, &TrappedPetPanel::CloseNow);
}

void TrappedPetPanel::OnEnable() {
    UIGroup::OnEnable();
    for (const Ref<Entity>& part : {_go_TxtTitle, _go_CatAvatarRoot, _go_BtnOKRoot}) SetActive(part, false);
    // The title is filled in while its entity is still hidden, so the raw placeholder does not
    // appear. It names the same rescue level as the home button's hint.
    if (_txtTitle)
        _txtTitle->SetText(
            Text::Replace(_localizedTitle.Get(), "_LVL_", std::to_string(ThePetCareSystem().KittyRescueLevelNum())));
    // The title leads at 0.01 seconds, the sad kitten follows at 0.04 and the button at 0.07.
    After(*this, 0.01f, [this] { SetActive(_go_TxtTitle, true); });
    After(*this, 0.04f, [this] {
        SetActive(_go_CatAvatarRoot, true);
        if (_avatar) _avatar->SetState(EPetState::Sad);
    });
    After(*this, 0.07f, [this] { SetActive(_go_BtnOKRoot, true); });
}

// The override gives each close the same steps, whether it comes from the button or from
// elsewhere. The avatar is released and the event raised first, so listeners run before the group
// itself closes.
void TrappedPetPanel::CloseNow() {
    if (_avatar) _avatar->OnClose();
    PetCareEvents::OnTrappedPetPanelClose();
    UIGroup::CloseNow();
}

// --- The introduction.

void PetCareIntroductionPanel::Describe(TypeBuilder<PetCareIntroductionPanel>& type) {
    type.Base<UIGroup>()
        .Field("_go_Cat", &PetCareIntroductionPanel::_go_Cat)
        .Field("_go_HungryText", &PetCareIntroductionPanel::_go_HungryText)
        .Field("_avatar", &PetCareIntroductionPanel::_avatar)
        .Field("_go_BtnHelpRoot", &PetCareIntroductionPanel::_go_BtnHelpRoot)
        .Field("_btnNext", &PetCareIntroductionPanel::_btnNext)
        .Field("meowSfx", &PetCareIntroductionPanel::meowSfx);
}

void PetCareIntroductionPanel::OnCreate() {
    UIGroup::OnCreate();
    _btnNext->OnClick.Subscribe(this, &PetCareIntroductionPanel::HandleHelp);
}

void PetCareIntroductionPanel::OnEnable() {
    UIGroup::OnEnable();
    for (const Ref<Entity>& part : {_go_Cat, _go_HungryText, _go_BtnHelpRoot}) SetActive(part, false);
    // Switched on while the parts are still hidden, so it covers the 1.4 seconds before the help
    // button appears.
    SetRaycastBlockerActivation(true);
    // The kitten and its first meow come together at 0.3 seconds. The text follows at 0.4, a
    // second meow at 1.2 and the button at 1.4.
    After(*this, 0.3f, [this] {
        SetActive(_go_Cat, true);
        if (_avatar) _avatar->SetState(EPetState::Sad);
        PlaySound(meowSfx);
    });
    After(*this, 0.4f, [this] { SetActive(_go_HungryText, true); });
    After(*this, 1.2f, [this] { PlaySound(meowSfx); });
    After(*this, 1.4f, [this] { SetActive(_go_BtnHelpRoot, true); });
}

// Only enqueues the panel. It becomes visible when StartAction is called, in the LevelStart queue
// that ActionQueueType names.
void PetCareIntroductionPanel::AddSelfToStartQueue() {
    SystemProvider::Get<Core::ActionQueueSystem>()->AddAction(*this);
}

void PetCareIntroductionPanel::StartAction() {
    // Raised before Show, so listeners hear of the introduction before the panel is on screen.
    PetCareEvents::OnIntroductionStart();
    Show();
}

void PetCareIntroductionPanel::HandleHelp() {
    // The level's start queue ends first and lets the cat go; the care page then holds it again while it is open.
    CloseNow();
    // The onboarding is started before the click is passed on, so the feeding panel opens with it
    // already under way.
    ThePetCareSystem().StartFeedingButtonOnboarding();
    // Goes through the home button's handler, so its branch on the rescue state and its clearing
    // of the finger apply here as well. Without a UI manager only the onboarding is started.
    if (const Ref<PetCareUIManager> screens = PetCareUIManager::Instance()) screens->HomeButton().OnBtnFeedClick();
}

void PetCareIntroductionPanel::CloseNow() {
    UIGroup::CloseNow();
    // Tells the queue that this action is over. As it sits in CloseNow, each way of closing the
    // panel reports it, and the queue is not left waiting.
    OnActionFinished();
}

}
