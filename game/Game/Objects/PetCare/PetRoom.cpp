/*
 * Runs the pet room: it shows or hides the room, chooses its camera and light, animates the
 * kitten, and drives the brush, the laser toy and the food bowl. The components hardly ever call
 * each other; they publish and subscribe to PetCareEvents, so a finger lifted from the laser toy
 * reaches the kitten and the room controller as the same event. Brush and laser both read the
 * finger through one helper as a fraction of the screen and map it onto their own range. Mood,
 * dirt and happiness are held by PetCareSystem, which the kitten asks for when it is enabled and
 * again when an activity ends.
 */
#include "game/Game/Objects/PetCare/PetRoom.h"

#include "engine/Core/Math/Random.h"
#include "engine/Core/Time/Time.h"
#include "engine/Input/Input.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/Entity.h"
#include "framework/Audio/AudioManager.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Game/TouchManager.h"
#include "game/Systems/Lighting/LightingSystem.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"
#include "sdk/VelmorSDK.h"

#include <numbers>

namespace Ostrand::PetCare {

using namespace Engine;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(PetRoomsParent, Component);
ENGINE_TYPE(PetRoomController, Component);
ENGINE_TYPE(PetRoomCameraController, Component);
ENGINE_TYPE(RoomPetParent, Component);
ENGINE_TYPE(PetBrush, Component);
ENGINE_TYPE(DirtSpot, Component);
ENGINE_TYPE(LaserPointer, Component);
ENGINE_TYPE(PettingInputHandler, Component);
ENGINE_TYPE(PetFoodBowl, Component);

namespace {

/// The finger, when one is down: where it is as a fraction of the screen from the bottom left.
std::optional<Vec2> FingerOnScreen() {
    // Both "no finger" and "no usable screen" give an empty result, which callers treat as a
    // release. The size test also keeps the division below from dividing by zero. On a 1080 by
    // 1920 screen a touch at (270, 960) gives (0.25, 0.5), and the clamp holds touches past the
    // edge at 0 or 1.
    const Ref<Game::TouchManager> touches = Game::TouchManager::Instance();
    if (!touches || !touches->IsTouchPressed()) return std::nullopt;
    const Vec2 size = Screen::Size();
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    return glm::clamp(touches->Position() / size, Vec2(0), Vec2(1));
}

}

// --- The room.

void PetRoomsParent::Describe(TypeBuilder<PetRoomsParent>& type) {
    type.Field("petRoom2dObject", &PetRoomsParent::petRoom2dObject)
        .Field("petRoom3dObject", &PetRoomsParent::petRoom3dObject);
}

// Subscribes on creation and not while enabled, because these events are what switch the room on
// and off. The room starts hidden and waits for the care panel to show. The 2D room is destroyed
// here, so only the 3D one is ever toggled.
void PetRoomsParent::OnCreate() {
    PetCareEvents::OnPetCarePanelShow.Subscribe(this, [this] { SetRoomsActive(true); });
    PetCareEvents::OnPetCarePanelHide.Subscribe(this, [this] { SetRoomsActive(false); });
    if (petRoom2dObject) petRoom2dObject->Destroy();
    if (petRoom3dObject) petRoom3dObject->SetActive(false);
}

void PetRoomsParent::SetRoomsActive(bool isActive) {
    if (petRoom3dObject) petRoom3dObject->SetActive(isActive);
}

void PetRoomController::Describe(TypeBuilder<PetRoomController>& type) {
    type.Field("brushObject", &PetRoomController::brushObject)
        .Field("laserPointerObject", &PetRoomController::laserPointerObject)
        .Field("lightingSettings", &PetRoomController::lightingSettings);
}

void PetRoomController::SetActive(const Ref<Entity>& entity, bool isActive) {
    if (entity) entity->SetActive(isActive);
}

void PetRoomCameraController::Describe(TypeBuilder<PetRoomCameraController>& type) {
    type.Field("mainViewVirtualCamera", &PetRoomCameraController::mainViewVirtualCamera)
        .Field("customizationVirtualViewCamera", &PetRoomCameraController::customizationVirtualViewCamera)
        .Field("furnitureViewVirtualCamera", &PetRoomCameraController::furnitureViewVirtualCamera);
    // Names the method that receives the selection signal. It pairs with the Subscribe in OnEnable
    // and the Unsubscribe in OnDisable, which must stay matched.
    type.Attribute(Velmor::Core::SignalReceiver(&PetRoomCameraController::OnCustomizationItemSelected));
}

void PetRoomCameraController::OnEnable() {
    // Every enable starts from the main view, which also forgets furniture that was being tried on
    // before.
    SetCameraPriority(EPetRoomState::Main);
    PetCareEvents::OnCustomizationPanelOpen.SubscribeWhileEnabled(
        this, [this] { SetCameraPriority(EPetRoomState::Customization); });
    PetCareEvents::OnCustomizationPanelClose.SubscribeWhileEnabled(this,
                                                                   [this] { SetCameraPriority(EPetRoomState::Main); });
    Velmor::Core::SignalBus<Customization::CustomizationItemSelectedSignal>::Subscribe(this);
}

void PetRoomCameraController::OnDisable() {
    Velmor::Core::SignalBus<Customization::CustomizationItemSelectedSignal>::Unsubscribe(this);
}

// A signal with no item counts as not furniture and gives the close view of the kitten. Furniture
// asks for the view from above, or for the main view when that camera isn't set, since the close
// view would be the wrong one for it.
void PetRoomCameraController::OnCustomizationItemSelected(
    const Customization::CustomizationItemSelectedSignal& signal) {
    _isFurnitureShown = signal.SelectedItem && Customization::CustomizationTypeExtensions::IsFurniture(
                                                   signal.SelectedItem->GetCustomizationType());
    SetCameraPriority(_isFurnitureShown && !furnitureViewVirtualCamera ? EPetRoomState::Main
                                                                       : EPetRoomState::Customization);
}

// Gives the chosen camera priority 10 and the others 5. Main gives 10/5/5 for main, close and
// above; Customization gives 5/10/5, or 5/5/10 when furniture is shown and the camera from above
// exists. _isFurnitureShown must therefore be set before this is called with Customization.
void PetRoomCameraController::SetCameraPriority(EPetRoomState state) {
    const bool isCloser = state == EPetRoomState::Customization;
    // Leaving the wardrobe drops the furniture flag, so that opening it again starts with the
    // close view and not the one from above.
    if (!isCloser) _isFurnitureShown = false;
    const bool isFromAbove = isCloser && _isFurnitureShown && furnitureViewVirtualCamera;
    if (mainViewVirtualCamera) mainViewVirtualCamera->priority = isCloser ? 5 : 10;
    if (customizationVirtualViewCamera) customizationVirtualViewCamera->priority = isCloser && !isFromAbove ? 10 : 5;
    if (furnitureViewVirtualCamera) furnitureViewVirtualCamera->priority = isFromAbove ? 10 : 5;
}

// Brush and laser are switched on by one event each and off by several, so a new way to end an
// activity needs its own subscription here. Hiding the panel puts both away, whichever was in use.
void PetRoomController::OnEnable() {
    PetCareEvents::OnBrushButtonClicked.SubscribeWhileEnabled(this, &PetRoomController::EnableBrush);
    PetCareEvents::OnBrushComplete.SubscribeWhileEnabled(
        this, [this](const PettingResult&) { SetActive(brushObject, false); });
    PetCareEvents::OnBrushStop.SubscribeWhileEnabled(this, [this] { SetActive(brushObject, false); });
    PetCareEvents::OnLaserPointerSpawn.SubscribeWhileEnabled(this, [this] { SetActive(laserPointerObject, true); });
    PetCareEvents::OnPetCarePanelShow.SubscribeWhileEnabled(this, &PetRoomController::ApplyLighting);
    PetCareEvents::OnPetCarePanelHide.SubscribeWhileEnabled(this, [this] {
        ClearLighting();
        SetActive(laserPointerObject, false);
        SetActive(brushObject, false);
    });
    PetCareEvents::OnPlayEnd.SubscribeWhileEnabled(this, [this] { SetActive(laserPointerObject, false); });
    PetCareEvents::OnPlaytimeComplete.SubscribeWhileEnabled(
        this, [this](const PlaytimeResult&) { SetActive(laserPointerObject, false); });
    // The light is applied directly as well as on the panel's event, so a room that is enabled
    // without a later show event is still lit.
    ApplyLighting();
    Velmor::VelmorSDK::Monetization::HideBanners();
}

// Undoes what OnEnable did: the override is cleared and the banners come back. The light may
// already have been cleared by the panel's hide event, as both paths call ClearLighting.
void PetRoomController::OnDisable() {
    ClearLighting();
    Velmor::VelmorSDK::Monetization::ShowBanners();
}

void PetRoomController::ApplyLighting() {
    Log::Info("Enabling ZUZ Lighting from: {}", GetEntity().Name());
    SystemProvider::ForEach<Core::LightingSystem>(
        [this](Core::LightingSystem& lighting) { lighting.OverrideLighting(lightingSettings); });
}

void PetRoomController::ClearLighting() {
    // The same settings object that was passed to OverrideLighting is passed here, so it names
    // which override to take away.
    SystemProvider::ForEach<Core::LightingSystem>(
        [this](Core::LightingSystem& lighting) { lighting.ClearOverride(lightingSettings); });
}

// Announces the brush at once but shows it one second later, so listeners to OnBrushSpawned run
// before the brush can be used.
void PetRoomController::EnableBrush() {
    PetCareEvents::OnBrushSpawned();
    Tween::Timer(*this, 1).RealTime().OnComplete(this, [this] { SetActive(brushObject, true); });
}

// --- The room's kitten.

void RoomPetParent::Describe(TypeBuilder<RoomPetParent>& type) {
    type.Field("kittyAnimator", &RoomPetParent::kittyAnimator)
        .Field("petTransform", &RoomPetParent::petTransform)
        .Field("lookAtSpeed", &RoomPetParent::lookAtSpeed)
        .Field("dirtParents", &RoomPetParent::dirtParents)
        .Field("dirtSpots", &RoomPetParent::dirtSpots)
        .Field("cleanSuccessParticleSystem", &RoomPetParent::cleanSuccessParticleSystem)
        .Field("stankParticleSystem", &RoomPetParent::stankParticleSystem)
        .Field("bubbleSfxDefinition", &RoomPetParent::bubbleSfxDefinition)
        .Method("FeedingAnimEnd", &RoomPetParent::FeedingAnimEnd)
        .Method("SwitchToHappinessRelatedAnimations", &RoomPetParent::SwitchToHappinessRelatedAnimations);
}

// These strings must match the animator's triggers, and some differ from the enumerator: Soso
// gives "SoSo", Petting gives "Pet", Playing gives "Play". The switch has no default, so a
// compiler can warn when a new state lacks a case; a value outside the enum ends in the throw.
std::string_view RoomPetParent::GetKittyStateAnimTrigger(EPetState state) {
    switch (state) {
    case EPetState::VerySad: return "VerySad";
    case EPetState::Sad: return "Sad";
    case EPetState::Soso: return "SoSo";
    case EPetState::Happy: return "Happy";
    case EPetState::VeryHappy: return "VeryHappy";
    case EPetState::Eating: return "Eating";
    case EPetState::Petting: return "Pet";
    case EPetState::Brush: return "Brush";
    case EPetState::Playing: return "Play";
    case EPetState::Attacking: return "Attack";
    case EPetState::Celebrating: return "Celebrate";
    case EPetState::BrushDone: return "BrushDone";
    case EPetState::DressUpPosing: return "DressUpPosing";
    }
    throw std::out_of_range("kittyState");
}

void RoomPetParent::OnEnable() {
    PetCareEvents::OnPetStateChange.SubscribeWhileEnabled(this, &RoomPetParent::UpdatePetAnimation);
    // The kitten follows the laser dot only from this press until play ends. The toy publishes
    // positions even while it sways by itself, so the subscription, not the event, decides whether
    // the kitten turns.
    PetCareEvents::OnPlayTimeButtonPress.SubscribeWhileEnabled(this, [this] {
        PetCareEvents::OnLaserPositionUpdate.SubscribeWhileEnabled(this, &RoomPetParent::HandleOnLaserPositionUpdate);
    });
    PetCareEvents::OnPlayEnd.SubscribeWhileEnabled(this, &RoomPetParent::HandleOnPlayEnd);
    PetCareEvents::OnPetCarePanelHide.SubscribeWhileEnabled(this, &RoomPetParent::HandleOnPlayEnd);
    PetCareEvents::OnPlayAttack.SubscribeWhileEnabled(this, &RoomPetParent::HandlePlayAttack);
    // A finished playtime stops the turning first, so that no later dot can pull the kitten away
    // from the camera while it celebrates.
    PetCareEvents::OnPlaytimeComplete.SubscribeWhileEnabled(this, [this](const PlaytimeResult&) {
        PetCareEvents::OnLaserPositionUpdate.Unsubscribe(this);
        FaceTheCamera();
        if (const Ref<PetCareSystem> system = PetCareSystem::Find()) system->SetPetState(EPetState::Celebrating);
    });
    PetCareEvents::OnDirtinessValueChanged.SubscribeWhileEnabled(this, &RoomPetParent::HandleDirtynessChanged);
    PetCareEvents::OnBrushComplete.SubscribeWhileEnabled(this, &RoomPetParent::HandleBrushingComplete);
    PetCareEvents::OnCustomizationSelected.SubscribeWhileEnabled(this, [this] {
        if (kittyAnimator)
            kittyAnimator->SetFloat("DressUpVariation", static_cast<float>(Random::Shared().Range(1, 3)));
    });
    // Changes made while this component was disabled sent it no event, so the present dirt and
    // state are read once here. The second argument of HandleDirtynessChanged is ignored, hence
    // the 0.
    if (const Ref<PetCareSystem> system = PetCareSystem::Find()) {
        HandleDirtynessChanged(system->GetPetDirtinessValue(), 0);
        UpdatePetAnimation(system->CurrentPetState());
    }
}

void RoomPetParent::OnDisable() {
    PetCareEvents::OnLaserPositionUpdate.Unsubscribe(this);
}

void RoomPetParent::SetPetAnimation(EPetState state) {
    if (!kittyAnimator) return;
    kittyAnimator->SetTrigger(GetKittyStateAnimTrigger(state));
}

// Pending triggers are cleared before the new one is set. Otherwise a trigger that the animator
// had not used yet could fire later and play an outdated state.
void RoomPetParent::UpdatePetAnimation(EPetState state) {
    if (kittyAnimator) kittyAnimator->ResetTriggers();
    SetPetAnimation(state);
}

// Both variation values are set before the trigger, so they are in place when the attack begins.
// About half of the attacks keep the switch variation at 0; the rest draw one from the range that
// starts at 1.
void RoomPetParent::HandlePlayAttack() {
    const float roll = Random::Shared().Value();
    const int variation = Random::Shared().Range(0, 5);
    const int switchVariation = roll < 0.5f ? Random::Shared().Range(1, 5) : 0;
    if (!kittyAnimator) return;
    kittyAnimator->SetFloat("Play-AttackVariations", static_cast<float>(variation));
    kittyAnimator->SetFloat("Play-AttackSwitchVariations", static_cast<float>(switchVariation));
    UpdatePetAnimation(EPetState::Attacking);
}

// The event goes out after the celebration has been triggered; the bowl answers it by clearing the
// remaining pellets.
void RoomPetParent::FeedingAnimEnd() {
    UpdatePetAnimation(EPetState::Celebrating);
    PetCareEvents::OnFeedingEnd();
}

// Returns the kitten from an activity to the animation that fits its happiness. It plays that
// animation directly and does not go through SetPetState.
void RoomPetParent::SwitchToHappinessRelatedAnimations() {
    const Ref<PetCareSystem> system = PetCareSystem::Find();
    if (!system) return Log::Error("PetCareSystem is not available. Cannot update pet animation based on happiness.");
    UpdatePetAnimation(system->GetAvatarStateFromRatio(system->HappinessValue()));
}

void RoomPetParent::HandleOnLaserPositionUpdate(Vec3 position) {
    if (!petTransform) return;
    const Vec3 here = petTransform->Position();
    // Height is dropped so that the kitten turns only about the vertical axis and never tips
    // towards the dot.
    const Vec3 direction{position.x - here.x, 0, position.z - here.z};
    // A dot right above or below the kitten gives no direction to look in, so the rotation is left
    // as it is. The limit is on the squared length, about 0.00001 units of distance.
    if (glm::dot(direction, direction) < 9.9999994e-11f) return;
    const Quat towards = Math::LookRotation(direction);
    // Each update covers a share of the angle that is left, so the turn slows as it nears the dot.
    // With a speed of 5 and a frame of 0.02 s the share is 0.1. The clamp keeps a long frame from
    // turning past the target.
    petTransform->SetRotation(
        glm::slerp(petTransform->Rotation(), towards, Math::Clamp01(Time::Delta() * lookAtSpeed)));
}

void RoomPetParent::FaceTheCamera() {
    if (petTransform) petTransform->SetRotation(Math::FromEuler({0, 180, 0}));
}

// Also runs when the care panel hides, so it must work when no play was going on. The system then
// works out the state again, replacing the one used for playing.
void RoomPetParent::HandleOnPlayEnd() {
    PetCareEvents::OnLaserPositionUpdate.Unsubscribe(this);
    FaceTheCamera();
    if (const Ref<PetCareSystem> system = PetCareSystem::Find()) system->UpdatePetState();
}

// The stink shows strictly above 0.95. The loop runs over the list that DirtPilesShown returns and
// indexes dirtParents with it, so that list must not be longer than the number passed in.
// dirtSpots may be shorter; piles beyond its end simply have no spot to switch.
void RoomPetParent::HandleDirtynessChanged(float value, float) {
    if (stankParticleSystem) stankParticleSystem->SetActive(value > 0.95f);
    const std::vector<bool> shown = PetCareSystem::DirtPilesShown(value, dirtParents.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        if (dirtParents[i]) dirtParents[i]->SetActive(shown[i]);
        if (i < dirtSpots.size() && dirtSpots[i]) dirtSpots[i]->SetActive(shown[i]);
    }
}

void RoomPetParent::HandleBrushingComplete(const PettingResult&) {
    if (cleanSuccessParticleSystem) cleanSuccessParticleSystem->Play();
    Run(PlayBubbles());
}

// Waits 1.15 s after the brushing, then plays a random number of pops. Each gap is drawn anew
// between 0.06 and 0.12 s, so the pops sound uneven. The audio manager is looked up for each pop
// and a pop without one is silent, but the timing stays the same.
Routine RoomPetParent::PlayBubbles() {
    const int count = Random::Shared().Range(5, 8);
    co_await Seconds(1.15f);
    for (int i = 0; i < count; ++i) {
        const float wait = Random::Shared().Range(0.06f, 0.12f);
        if (const auto audio = Velmor::Audio::AudioManager::Instance(); audio && bubbleSfxDefinition.IsValid())
            audio->PlaySfx(bubbleSfxDefinition);
        co_await Seconds(wait);
    }
}

// --- The brush.

void PetBrush::Describe(TypeBuilder<PetBrush>& type) {
    type.Field("brushTransform", &PetBrush::brushTransform)
        .Field("particleTransform", &PetBrush::particleTransform)
        .Field("minPos", &PetBrush::minPos)
        .Field("maxPos", &PetBrush::maxPos)
        .Field("brushCollider", &PetBrush::brushCollider)
        .Field("brushControlStrength", &PetBrush::brushControlStrength);
}

void PetBrush::OnFirstFrame() {
    // The corners are set relative to the parent and moved into world space once. With the parent
    // at x = 2, the default x range of -1 to 1 becomes 1 to 3. The flag keeps a second run from
    // adding the parent's position again.
    if (!std::exchange(_isPlaced, true)) {
        const Ref<Entity> parent = GetEntity().Parent();
        const Vec3 origin = parent ? parent->GetTransform().Position() : Vec3(0);
        minPos += Vec2(origin.x, origin.y);
        maxPos += Vec2(origin.x, origin.y);
    }
    PetCareEvents::OnBrushComplete.Subscribe(this, [this](const PettingResult&) { EndStroke(); });
    // The collider is switched on when a stroke starts and off in EndStroke, so a resting brush
    // does not set off the dirt spots.
    PetCareEvents::OnBrushStart.Subscribe(this, [this] {
        if (brushCollider) brushCollider->SetEnabled(true);
    });
    ResetPosition();
}

void PetBrush::ResetPosition() {
    if (!brushTransform) return;
    const Vec2 middle = minPos + (maxPos - minPos) * 0.5f;
    brushTransform->SetPosition({middle.x, middle.y, Depth});
}

// Publishes nothing itself, because it also answers OnBrushComplete. Callers that end a stroke
// early send OnBrushStop after it.
void PetBrush::EndStroke() {
    ResetPosition();
    if (brushCollider) brushCollider->SetEnabled(false);
    if (particleTransform) {
        particleTransform->Clear();
        particleTransform->Stop();
    }
    _startedBrushing = false;
}

// A finger anywhere on the screen starts a stroke; it need not touch the brush. The start event is
// sent once, on the first step with a finger, and the stop event once, on the first step without.
void PetBrush::OnPhysicsStep() {
    if (!brushTransform) return;
    const std::optional<Vec2> finger = FingerOnScreen();
    if (!finger) {
        if (_startedBrushing) {
            EndStroke();
            PetCareEvents::OnBrushStop();
        }
        return;
    }
    if (!std::exchange(_startedBrushing, true)) PetCareEvents::OnBrushStart();
    if (particleTransform && !particleTransform->IsPlaying()) particleTransform->Play();
    // Maps the whole screen onto the brush's rectangle. With corners (-1, 0) and (1, 2), a finger
    // at (0.25, 0.5) aims at (-0.5, 1).
    const Vec2 aim = minPos + (maxPos - minPos) * *finger;
    const Vec3 target{aim.x, aim.y, Depth};
    // The brush trails the finger by covering part of the remaining distance on each step. At
    // strength 12 and a step of 0.02 s that is 0.24 of it. The clamp stops a high strength from
    // overshooting.
    const float t = Math::Clamp01(Time::PhysicsDelta * brushControlStrength);
    brushTransform->SetPosition(glm::mix(brushTransform->Position(), target, t));
    if (particleTransform) particleTransform->GetTransform().SetPosition(brushTransform->Position());
}

void PetBrush::OnDisable() {
    // A page that closes mid-stroke ends it as a release would.
    if (_startedBrushing) {
        EndStroke();
        PetCareEvents::OnBrushStop();
    }
}

void DirtSpot::Describe(TypeBuilder<DirtSpot>& type) {
    type.Field("bubblesParticle", &DirtSpot::bubblesParticle);
}

// Starts with the bubbles put away. Once foam has been set off, it goes on after the brush has
// left the spot, until OnBrushStop ends the stroke.
void DirtSpot::OnFirstFrame() {
    PetCareEvents::OnBrushStop.Subscribe(this, &DirtSpot::StopBubbles);
    StopBubbles();
}

void DirtSpot::OnTriggerEnter(Collider& other) {
    if (!other.GetEntity().HasTag("Brush") || !bubblesParticle) return;
    // The bubbles' entity is out only while they rise.
    bubblesParticle->GetEntity().SetActive(true);
    bubblesParticle->Play();
}

void DirtSpot::OnDisable() {
    if (bubblesParticle) bubblesParticle->Stop();
}

// Clear removes the bubbles already in the air, which Stop alone may leave to fade. Switching
// their entity off also makes IsFoaming false.
void DirtSpot::StopBubbles() {
    if (!bubblesParticle) return;
    bubblesParticle->Clear();
    bubblesParticle->Stop();
    bubblesParticle->GetEntity().SetActive(false);
}

// --- The laser toy.

void LaserPointer::Describe(TypeBuilder<LaserPointer>& type) {
    type.Field("pointer", &LaserPointer::pointer)
        .Field("target", &LaserPointer::target)
        .Field("minXPosition", &LaserPointer::minXPosition)
        .Field("maxXPosition", &LaserPointer::maxXPosition);
}

// Records the starting poses and shifts the limits on the first enable only. With the target at x
// = 0.5, limits of -1.5 and 1.5 become -1 and 2; a second pass would shift them again and would
// record a moved pose as the start.
void LaserPointer::OnEnable() {
    if (std::exchange(_isStarted, true)) return;
    _startPosition = GetTransform().Position();
    if (pointer) _pointerStartRotation = pointer->Rotation();
    if (target) _targetStartPosition = target->Position();
    minXPosition += _targetStartPosition.x;
    maxXPosition += _targetStartPosition.x;
}

// Turns the pointer so that its up axis points away from the given position and its lower end
// faces it. If the two points nearly coincide there is no direction to normalize, so the rotation
// is kept.
void LaserPointer::Aim(Vec3 from) {
    if (!pointer) return;
    const Vec3 up = pointer->Position() - from;
    if (glm::dot(up, up) < 1e-8f) return;
    pointer->SetRotation(Math::FromToRotation(Vec3(0, 1, 0), glm::normalize(up)));
}

// Runs each frame and picks one of three modes: a finger steers the dot, a finger just lifted ends
// play, and otherwise the sway runs.
void LaserPointer::PointLaser() {
    if (!target) return;
    const std::optional<Vec2> finger = FingerOnScreen();
    if (finger) {
        if (!_isPlaying) {
            // The sway has to stop before the finger takes over, as both write the target's
            // position and publish the dot.
            StopDefaultSway();
            _isPlaying = true;
            PetCareEvents::OnPlayStart();
        }
        // Only the finger's horizontal position counts. With limits of -1.5 and 1.5, a finger at
        // 0.25 puts the dot at -0.75. Its height and depth come from the toy's start position, not
        // from the target's.
        const float x = minXPosition + (maxXPosition - minXPosition) * finger->x;
        const Vec3 dot{x, _startPosition.y, _startPosition.z};
        target->SetPosition(dot);
        PetCareEvents::OnLaserPositionUpdate(dot);
        Aim(dot);
    } else if (_isPlaying) {
        _isPlaying = false;
        // The room controller answers this event by switching the laser object off, which can run
        // ResetLaserPointer before the call returns.
        PetCareEvents::OnPlayEnd();
    } else if (!_isDefaultSwayStarted) {
        StartDefaultSway();
    }
}

// The flag lets only one sway run at a time, however often this is called. The target must be set,
// which PointLaser checks before it gets here.
void LaserPointer::StartDefaultSway() {
    if (std::exchange(_isDefaultSwayStarted, true)) return;
    _sway = Run(Sway());
}

void LaserPointer::StopDefaultSway() {
    _sway.Stop();
    _isDefaultSwayStarted = false;
}

// Swings the dot 0.3 to each side of the target's starting x, following a sine of the clock, and
// takes about 3.14 on that clock for a full swing. Positions are published as they are for a
// finger, so the kitten follows the sway too once play has been pressed.
Routine LaserPointer::Sway() {
    while (!_isPlaying) {
        const auto t = static_cast<float>(Time::Now());
        const Vec3 dot{_targetStartPosition.x + SwayAmplitude * std::sin(2 * t), _targetStartPosition.y,
                       _targetStartPosition.z};
        target->SetPosition(dot);
        // The pointer is aimed at the dot's x and y but at the toy's own depth, not the target's.
        Aim({dot.x, dot.y, GetTransform().Position().z});
        PetCareEvents::OnLaserPositionUpdate(dot);
        co_await NextFrame();
    }
}

// Puts the toy back as it was at its first enable, ready to be shown again. It sends no OnPlayEnd,
// so being disabled in the middle of play is not announced from here.
void LaserPointer::ResetLaserPointer() {
    _isPlaying = false;
    // The sway's routine ends with the toy; the next enable starts it again.
    _isDefaultSwayStarted = false;
    GetTransform().SetPosition(_startPosition);
    if (pointer) pointer->SetRotation(_pointerStartRotation);
    if (target) target->SetPosition(_targetStartPosition);
}

// --- The bowl.

void PetFoodBowl::Describe(TypeBuilder<PetFoodBowl>& type) {
    type.Field("pelletTemplate", &PetFoodBowl::pelletTemplate)
        .Field("spawnPoint", &PetFoodBowl::spawnPoint)
        .Field("food", &PetFoodBowl::food)
        .Field("pourSfx", &PetFoodBowl::pourSfx)
        .Field("spawnInterval", &PetFoodBowl::spawnInterval);
}

// Six pellets for each tenth of happiness gained, rounded up and kept between 4 and 40. A rise
// from 0.25 to 0.5 gives 15; a full rise from 0 to 1 would give 60 and is cut to 40. A meal that
// gains nothing, or would lose some, still pours 4.
int PetFoodBowl::PelletsFor(const FeedingData& meal) {
    constexpr int PelletsPerTenth = 6;
    constexpr int MaxPellets = 40;
    const float gain = std::max(meal.FinalHappiness - meal.StartingHappiness, 0.0f);
    return std::clamp(static_cast<int>(std::ceil(gain * 10 * PelletsPerTenth)), 4, MaxPellets);
}

void PetFoodBowl::OnEnable() {
    PetCareEvents::OnFeedingStart.SubscribeWhileEnabled(this, [this](const FeedingData& meal) {
        // What is left of an earlier meal, including a pour still running, goes before the new one
        // starts, so that two pours never fill the bowl together.
        Clear();
        _pour = Run(Pour(PelletsFor(meal)));
    });
    PetCareEvents::OnFeedingEnd.SubscribeWhileEnabled(this, &PetFoodBowl::Clear);
    PetCareEvents::OnPetCarePanelHide.SubscribeWhileEnabled(this, &PetFoodBowl::Clear);
}

// Without a template or a spawn point nothing is poured and the food object stays hidden.
Routine PetFoodBowl::Pour(int count) {
    if (!pelletTemplate || !spawnPoint) co_return;
    if (const auto audio = Velmor::Audio::AudioManager::Instance(); audio && pourSfx.IsValid()) audio->PlaySfx(pourSfx);
    Random& random = Random::Shared();
    for (int i = 0; i < count; ++i) {
        // A small random offset and turn keep the pellets from falling in one exact column.
        const Vec3 jitter{random.Range(-0.05f, 0.05f), 0, random.Range(-0.05f, 0.05f)};
        const Quat turn = Math::FromEuler({random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), 0});
        _pellets.push_back(Instantiate(*pelletTemplate, spawnPoint->Position() + jitter, turn, GetEntity()));
        // The interval sets how long a pour lasts: 15 pellets at 0.03 s take about 0.45 s, and the
        // most, 40, about 1.2 s.
        co_await Seconds(spawnInterval);
    }
    // Reached only when the last pellet has been poured; a pour that Clear stops early never shows
    // the food.
    if (food) food->SetActive(true);
}

// The pour is stopped first, so that it can't add pellets or show the food after the bowl has been
// emptied. It may be called on an empty bowl, as it is before each meal.
void PetFoodBowl::Clear() {
    _pour.Stop();
    for (const Ref<Entity>& pellet : _pellets)
        if (pellet) pellet->Destroy();
    _pellets.clear();
    if (food) food->SetActive(false);
}

// Press and release are passed on as events without any state kept here, so whoever listens must
// pair them.
void PettingInputHandler::OnPointerDown(const PointerEvent&) {
    PetCareEvents::OnPetInputPress();
}

void PettingInputHandler::OnPointerUp(const PointerEvent&) {
    PetCareEvents::OnPetInputRelease();
}

}
