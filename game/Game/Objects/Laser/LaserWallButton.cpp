/*
 * Runs a switch that the first frame turns on, together with its related walls, and that a step or
 * a direct Press turns off. The _isLaserOn flag guards both directions, so a repeated call changes
 * nothing and replays no sound. Nothing here turns it on again after the first frame, though
 * TurnOn can be called from outside.
 */
#include "game/Game/Objects/Laser/LaserWallButton.h"

#include "framework/Core/Signals/Core/SignalBus.h"
#include "game/Core/Signals/QuestSignals.h"
#include "game/Game/Objects/Laser/LaserWall.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Props/PropCues.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(LaserWallButton, Component);

namespace {

constexpr Vec3 PressedButtonTop{0, 0.08f, 0};

}

void LaserWallButton::Describe(TypeBuilder<LaserWallButton>& type) {
    type.Field("_canOnlyTouchedByBullet", &LaserWallButton::_canOnlyTouchedByBullet)
        .Field("_buttonObj", &LaserWallButton::_buttonObj)
        .Field("_buttonOnObj", &LaserWallButton::_buttonOnObj)
        .Field("_pressParticle", &LaserWallButton::_pressParticle)
        .Field("_relatedWalls", &LaserWallButton::_relatedWalls)
        .Field("buttonSfxDefinition", &LaserWallButton::buttonSfxDefinition)
        .Method("TurnOn", &LaserWallButton::TurnOn)
        .Method("TurnOff", &LaserWallButton::TurnOff)
        .Method("Press", &LaserWallButton::Press);
}

void LaserWallButton::TurnOn() {
    if (_isLaserOn) return;
    _isLaserOn = true;
    if (_buttonOnObj) _buttonOnObj->SetActive(true);
    for (const Ref<LaserWall>& wall : _relatedWalls)
        if (wall) wall->SetIsActive(true);
}

// Guards and pushed things roll over it; only the cat presses it, and only once.
void LaserWallButton::OnTriggerEnter(Collider& other) {
    if (_canOnlyTouchedByBullet || !Player::Of(other)) return;
    // The top is lowered before the laser state is checked, so it also sinks when a bullet has
    // already turned the laser off.
    if (_buttonObj) _buttonObj->SetLocalPosition(PressedButtonTop);
    if (!_isLaserOn) return;
    AddInGameActionNotifier(Onboarding::EOnboardingConstants::DeactivateBarricade);
    Press();
}

// Only a press counts for the quests: switching on, as every button does in its first frame, is no deed.
void LaserWallButton::Press() {
    // TurnOff has the same guard, but without this one a second press would still dispatch the
    // quest signal.
    if (!_isLaserOn) return;
    TurnOff();
    Velmor::Core::SignalBus<Core::WalkOverRedButtonSignal>::Dispatch();
}

void LaserWallButton::TurnOff() {
    if (!_isLaserOn) return;
    _isLaserOn = false;
    if (_buttonOnObj) _buttonOnObj->SetActive(false);
    if (_pressParticle) _pressParticle->Play();
    for (const Ref<LaserWall>& wall : _relatedWalls)
        if (wall) wall->SetIsActive(false);
    PlayPropSound(buttonSfxDefinition);
    // Raised last, so listeners find the flag cleared and the walls already switched off.
    Event_OnTurnOff(*this);
}

}
