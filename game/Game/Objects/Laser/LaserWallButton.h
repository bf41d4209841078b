#pragma once

#include "engine/Render/Effects/ParticleSystem.h"
#include "framework/Audio/AudioDefinitions.h"

namespace Ostrand::Game {

class LaserWall;

/// The red button: it turns its laser walls off for good when the cat steps on it or a bullet hits it.
class LaserWallButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LaserWallButton>& type);

    Engine::Event<LaserWallButton&> Event_OnTurnOff;

    void TurnOn();
    void TurnOff();
    /// The cat or a bullet: turns it off and tells the quests, if it was on.
    void Press();

    bool IsLaserOn() const { return _isLaserOn; }
    /// Only bullets switch it; the cat walks over it without effect.
    bool CanOnlyBeTouchedByBullet() const { return _canOnlyTouchedByBullet; }

private:
    void OnFirstFrame() override { TurnOn(); }
    void OnTriggerEnter(Engine::Collider& other) override;

    bool _canOnlyTouchedByBullet = false;
    /// The top, which stays down once pressed.
    Engine::Ref<Engine::Transform> _buttonObj;
    Engine::Ref<Engine::Entity> _buttonOnObj;
    Engine::Ref<Engine::ParticleSystem> _pressParticle;
    std::vector<Engine::Ref<LaserWall>> _relatedWalls;
    bool _isLaserOn = false;
    Velmor::Audio::Sfx buttonSfxDefinition;
};

}
