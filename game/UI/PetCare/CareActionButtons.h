#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Graphics/UiParticles.h"
#include "engine/Ui/Text/Label.h"
#include "game/Systems/PetCareSystem/PetCareTypes.h"

namespace Ostrand::PetCare {

class PetCareSystem;

/// One of the care page's care buttons. The page hands it what a press does and switches it on and off; the button
/// shows its own marks.
class APetCareActionButtonView : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<APetCareActionButtonView>& type);

    virtual void AssignButtonClickListener(std::function<void()> action);
    virtual void SetButtonInteractable(bool interactable);
    /// Shows the onboarding mark while its lesson is still to come.
    virtual void TryEnableNotifierIcon() {}

protected:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Entity> notifierIcon;
};

/// A care button that spends something the kitten's owner holds: its count while there is any, and else its price in
/// coins, faded with the real-money mark when the coins do not reach it and a press offers the store instead.
class APetCareConsumableButtonView : public APetCareActionButtonView {
public:
    static void Describe(Engine::TypeBuilder<APetCareConsumableButtonView>& type);

    static constexpr float DimmedAlpha = 0.6f;

    void SetButtonInteractable(bool interactable) override;
    virtual void SetButtonAmountAvailable(int amount);
    virtual void SetConsumablePrice(int amount);
    virtual void UpdateBuyableState(bool canAfford);

protected:
    void OnCreate() override;
    /// The alpha of the coin and the price: faded when the coins do not reach.
    float AffordabilityAlpha() const { return isAffordable ? 1 : DimmedAlpha; }
    /// The alpha of the button's own background: faded with the coin while its price shows.
    virtual float BackgroundAlpha() const;
    void ApplyAffordabilityLook();

private:
    /// The button's body: its own image unless content names the parts that it is drawn in.
    std::vector<Engine::Ref<Engine::Image>> background;
    /// Dimmed while the button is off.
    std::vector<Engine::Ref<Engine::Image>> transparencyChildren;
    bool isAffordable = true;
    Engine::Ref<Engine::Label> amountText;
    Engine::Ref<Engine::Entity> coinPrice;
    Engine::Ref<Engine::Label> coinPriceText;
    Engine::Ref<Engine::Image> coinImageGold;
    Engine::Ref<Engine::Entity> iapIcon;
};

/// The brush: its mark until the first brushing is done, and its body faded while the kitten is clean.
class BrushButtonView final : public APetCareConsumableButtonView {
public:
    void AssignButtonClickListener(std::function<void()> action) override;
    void TryEnableNotifierIcon() override;

private:
    void OnEnable() override;
    float BackgroundAlpha() const override;

    Engine::Ref<PetCareSystem> _petCareSystem;
};

/// The laser pointer: its mark until the first play.
class PlayButtonView final : public APetCareConsumableButtonView {
public:
    void AssignButtonClickListener(std::function<void()> action) override;
    void TryEnableNotifierIcon() override;

private:
    void OnEnable() override;
};

/// The plain feed button.
class FeedButtonView final : public APetCareActionButtonView {};

/// The feed button that an advert pays for: its advert mark fades while it is off.
class FeedButtonRewardedView final : public APetCareActionButtonView {
public:
    static void Describe(Engine::TypeBuilder<FeedButtonRewardedView>& type);

    void SetButtonInteractable(bool interactable) override;

private:
    Engine::Ref<Engine::Image> videoImage;
    Engine::Ref<Engine::Image> videoBackImageBackground;
};

/// The four care buttons: their counts as they change, their prices, and whether the coins reach them.
class CareActionButtonsController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CareActionButtonsController>& type);

    void SetActionButtonsInteractable(bool on);

    APetCareActionButtonView& FeedButton() const { return *feedButton; }
    APetCareConsumableButtonView& BrushButton() const { return *brushButton; }
    APetCareConsumableButtonView& PlayButton() const { return *playButton; }
    APetCareActionButtonView& FeedButtonRewarded() const { return *feedButtonRewarded; }

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void HandleCoinsChanged(int coins);
    PetCareSystem& System() const;

    Engine::Ref<APetCareActionButtonView> feedButton;
    Engine::Ref<APetCareConsumableButtonView> brushButton;
    Engine::Ref<APetCareConsumableButtonView> playButton;
    Engine::Ref<APetCareActionButtonView> feedButtonRewarded;
};

/// Sends food bags, brushes or laser pointers flying when the kitten's owner gains some while the page shows.
class ConsumableVfxListener final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ConsumableVfxListener>& type);

private:
    void OnCreate() override;
    void HandleFoodBagGain(const PetCareFoodBagAmountChange& signal);
    void HandleBrushGain(const PetCareBrushAmountChange& signal);
    void HandleLaserGain(const PetCareLaserAmountChange& signal);
    void Play(const Engine::Ref<Engine::UiParticles>& effect, int amount);

    Engine::Ref<Engine::UiParticles> brushParticleImage;
    Engine::Ref<Engine::UiParticles> laserPointerParticleImage;
    Engine::Ref<Engine::UiParticles> foodBagParticleImage;
};

/// "It is already clean": pops up, rises and fades.
class KittyCareCleanCatFloatingText final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<KittyCareCleanCatFloatingText>& type);

    void PlayFloatingText();

private:
    void OnFirstFrame() override;
    void OnDisable() override;

    Engine::Ref<Engine::Entity> uiParent;
    Engine::Ref<Engine::Label> popupText;
    float _moveDistance = 450;
    float _duration = 3;
    std::optional<Engine::Vec2> _startPosition;
    Engine::Tween _popupSequence;
};

}
