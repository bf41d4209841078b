#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Animation/Curve.h"
#include "engine/Animation/Tween.h"
#include "engine/Scene/Component.h"

namespace Ostrand::Game {

/// A volume of a cabinet that tells when the cat comes in and goes out.
class CabinetTrigger final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CabinetTrigger>& type);

    Engine::Event<> Event_OnCatEnter;
    Engine::Event<> Event_OnCatExit;

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

/// A wardrobe that the cat slips into: its door opens as the cat comes near, and guards cannot catch it inside.
class Cabinet final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Cabinet>& type);

    /// While set, the door stays open whoever comes and goes.
    void SetShouldKeepItOpen(bool value);
    bool ShouldKeepItOpen() const { return _keepItOpen; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void OpenDoor();
    void CloseDoor();
    void Wiggle();

    Engine::Ref<CabinetTrigger> _doorOpenTrigger;
    Engine::Ref<CabinetTrigger> _insideTrigger;
    Engine::Ref<Engine::Animator> _animator;
    bool _keepItOpen = false;
    Engine::Ref<Engine::Transform> _modelTransform;
    Engine::Curve _wiggleCurve;
    Engine::Tween _wiggleTween;
};

}
