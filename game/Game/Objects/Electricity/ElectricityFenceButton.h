#pragma once

#include "engine/Render/Effects/ParticleSystem.h"
#include "engine/Scene/Layer.h"
#include "engine/Ui/Graphics/Image.h"
#include "framework/Audio/AudioDefinitions.h"

namespace Ostrand::Game {

class ElectricFence;

/// The blue button: it switches every fence of its room, or of the level when it stands in no room. The cat (or
/// whatever its layers let in) toggles it by walking onto it, and a bullet by hitting it.
class ElectricityFenceButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ElectricityFenceButton>& type);

    /// Raised when a bullet switches the button; a press by walking does not raise it.
    Engine::Event<> Event_OnButtonSwitch;

    bool IsElectricityOn() const { return _isElectricityOn; }
    void TurnElectricityOn();
    void TurnElectricityOff();
    /// A bullet's hit: toggles the power, then tells `Event_OnButtonSwitch`.
    void SwitchPower();

    const std::vector<Engine::Ref<ElectricFence>>& Fences() const { return _sceneElectricities; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void SetFencesActive(bool isActive) const;
    void ShowPower(bool isOn) const;
    static void TellPressed();

    Engine::LayerMask _layerMask;
    Engine::Ref<Engine::Sprite> _iconOn;
    Engine::Ref<Engine::Sprite> _iconOff;
    Engine::Ref<Engine::Image> _iconSpriteRenderer;
    /// The top, which sinks while something stands on it.
    Engine::Ref<Engine::Transform> _buttonObj;
    Engine::Ref<Engine::Entity> _buttonOnObj;
    Engine::Ref<Engine::ParticleSystem> _pressParticle;
    bool _isActiveAtStart = false;
    bool _isElectricityOn = false;
    std::vector<Engine::Ref<ElectricFence>> _sceneElectricities;
    Velmor::Audio::Sfx electricLoopSfxDefinition;
    Velmor::Audio::Sfx buttonSfxDefinition;
};

}
