#pragma once

#include "game/Systems/Subscriptions/GameBenefits.h"

namespace Ostrand::Subscriptions {

/// The switch that lets the adopted cat follow in levels. It shows on only while the club runs.
class KittyFollowToggle : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<KittyFollowToggle>& type);

    void OnToggleClicked();
    virtual void RefreshToggle();

private:
    void OnCreate() override;
    void OnEnable() override { RefreshToggle(); }
    void OnBenefitChanged(const GameBenefitChangedSignal& signal);

    Engine::Ref<Engine::Entity> toggleOn;
    Engine::Ref<Engine::Entity> toggleOff;
    Velmor::Core::DefinitionRef<GameBenefitFollowKitty> followKittyBenefit;
};

}
