/*
 * Shows the kitten's mood, dirt, body and cage on a screen by driving the one PetAvatarHelper
 * instance, which holds the actual objects. Avatars work on the same helper, so a recorded
 * priority decides which of them may set the body and the cage. SetState is the main way in: it
 * starts following the dirt on its first call, claims body and cage, then triggers the animation.
 * Without a helper, the methods leave the scene as it is.
 */
#include "game/UI/PetCare/PetAvatar.h"

#include "engine/Scene/Entity.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"

namespace Ostrand::PetCare {

using namespace Engine;

ENGINE_TYPE(PetAvatarHelper, Component);
ENGINE_TYPE(PetAvatar, Component);

void PetAvatarHelper::Describe(TypeBuilder<PetAvatarHelper>& type) {
    type.Field("catBody", &PetAvatarHelper::catBody)
        .Field("cage", &PetAvatarHelper::cage)
        .Field("dirtObjects", &PetAvatarHelper::dirtObjects)
        .Field("animator", &PetAvatarHelper::animator)
        .Field("camera", &PetAvatarHelper::camera);
}

void PetAvatar::Describe(TypeBuilder<PetAvatar>& type) {
    type.Field("showCage", &PetAvatar::showCage)
        .Field("showBody", &PetAvatar::showBody)
        .Field("isHudAvatar", &PetAvatar::isHudAvatar)
        .Field("priority", &PetAvatar::priority);
}

std::optional<std::string_view> PetAvatar::TriggerOf(EPetState state) {
    switch (state) {
    case EPetState::VerySad:
    case EPetState::Sad: return "Sad";
    case EPetState::Soso: return "SoSo";
    // The screens' kitten has one glad face for both.
    case EPetState::Happy:
    case EPetState::VeryHappy: return "Happy";
    case EPetState::Eating: return "Eating";
    case EPetState::Petting: return "Pet";
    // States without an animation of their own give no trigger, and SetState then only clears the
    // pending ones.
    default: return std::nullopt;
    }
}

void PetAvatar::Initialize() {
    // The exchange sets the flag and returns its old value, so the subscription is made once
    // however often SetState runs.
    if (std::exchange(_isInitialized, true)) return;
    float dirtiness = 0;
    Velmor::Systems::SystemProvider::ForEach<PetCareSystem>(
        [&](PetCareSystem& system) { dirtiness = system.GetPetDirtinessValue(); });
    // The current value is applied by hand, since the event reports only later changes. Without a
    // pet system it is 0.
    HandleDirtValueChanged(dirtiness);
    PetCareEvents::OnDirtinessValueChanged.Subscribe(this, &PetAvatar::HandleDirtValueChanged);
}

void PetAvatar::SetState(EPetState state) {
    Initialize();
    SetBodyAndCage();
    const Ref<PetAvatarHelper> helper = PetAvatarHelper::Instance();
    if (!helper || !helper->animator) return;
    // A trigger still waiting from an earlier state could otherwise fire after the new one and
    // show the wrong mood.
    helper->animator->ResetTriggers();
    if (const auto trigger = TriggerOf(state)) helper->animator->SetTrigger(*trigger);
}

void PetAvatar::SetBodyAndCage() {
    // An equal priority takes over, a lower one changes nothing: with 2 recorded, an avatar of 1
    // returns here, while one of 2 or 3 sets body and cage.
    if (priority < LastPriority()) return;
    *lastPriority = priority;
    const Ref<PetAvatarHelper> helper = PetAvatarHelper::Instance();
    if (!helper) return;
    if (helper->cage) helper->cage->SetActive(showCage);
    if (helper->catBody) helper->catBody->SetActive(showBody);
}

// DirtPilesShown turns the value into one flag for each pile, matched by index; empty places in
// the list are skipped.
void PetAvatar::HandleDirtValueChanged(float value, float) {
    const Ref<PetAvatarHelper> helper = PetAvatarHelper::Instance();
    if (!helper) return;
    const std::vector<bool> shown = PetCareSystem::DirtPilesShown(value, helper->dirtObjects.size());
    for (size_t i = 0; i < shown.size(); ++i)
        if (helper->dirtObjects[i]) helper->dirtObjects[i]->SetActive(shown[i]);
}

void PetAvatar::OnEnable() {
    if (const Ref<PetAvatarHelper> helper = PetAvatarHelper::Instance(); helper && helper->camera)
        helper->camera->SetEnabled(true);
    SetBodyAndCage();
}

void PetAvatar::OnDisable() {
    // An avatar below the recorded priority leaves the record alone, so its going away does not
    // release the claim of a higher one.
    if (priority >= LastPriority()) lastPriority->reset();
    // Every avatar turns the camera on when enabled, but only the HUD's turns it off.
    if (!isHudAvatar) return;
    if (const Ref<PetAvatarHelper> helper = PetAvatarHelper::Instance(); helper && helper->camera)
        helper->camera->SetEnabled(false);
}

// Hides body and cage whatever the priority, and keeps the record as it is.
void PetAvatar::OnClose() {
    const Ref<PetAvatarHelper> helper = PetAvatarHelper::Instance();
    if (!helper) return;
    if (helper->cage) helper->cage->SetActive(false);
    if (helper->catBody) helper->catBody->SetActive(false);
}

}
