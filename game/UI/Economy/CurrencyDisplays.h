#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Graphics/UiParticles.h"
#include "engine/Ui/Text/Label.h"
#include "framework/Core/Observables/Observable.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrency.h"

namespace Ostrand::UI {

class ACurrencyDisplay : public Engine::Component {
public:
    /// Whether it is shown at all.
    virtual const Velmor::Core::IObservable<bool>& IsEnabledObservable() const = 0;
    virtual void SetCurrencyAmount(int amount) = 0;
};

/// Follows the wallet: after a pause, the label counts to each new amount.
class CoinCurrencyDisplay : public ACurrencyDisplay {
public:
    static void Describe(Engine::TypeBuilder<CoinCurrencyDisplay>& type);

    const Velmor::Core::IObservable<bool>& IsEnabledObservable() const override { return _isEnabledObservable; }
    void SetCurrencyAmount(int amount) override;

protected:
    virtual void OnGain() {}

private:
    void OnFirstFrame() override;
    void Write(int amount);

    Engine::Ref<Engine::Label> amountText;
    Engine::Ref<Economy::InGameCurrency> currency;
    Velmor::Core::Observable<bool> _isEnabledObservable{true};
    std::optional<int> _target;
    int _shown = 0;
    Engine::Tween _counting;
};

/// Also plays a shower for each gain.
class AnimatedCoinCurrencyDisplay final : public CoinCurrencyDisplay {
public:
    static void Describe(Engine::TypeBuilder<AnimatedCoinCurrencyDisplay>& type);

private:
    void OnGain() override;

    Engine::Ref<Engine::UiParticles> collectFX;
};

/// Plays its particles at once, and at every change of the wallet.
class CoinAttractor final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CoinAttractor>& type);

private:
    void OnFirstFrame() override;

    Engine::Ref<Engine::UiParticles> particle;
    Engine::Ref<Economy::InGameCurrency> currency;
};

/// Appears when a level ends, if the game has coins.
class CurrencyPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CurrencyPanel>& type);

    void EnablePanel() { canvasGroup->SetShown(true); }
    void DisablePanel() { canvasGroup->SetShown(false); }

private:
    void OnCreate() override;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

/// The row of currency displays.
class TopBar final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TopBar>& type);

    void AddToLayoutGroup(Engine::Entity& target, bool ignoreLayout) const;

private:
    void OnFirstFrame() override;

    Engine::Ref<Engine::Entity> layoutGroup;
};

}
