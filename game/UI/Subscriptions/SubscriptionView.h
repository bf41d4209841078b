#pragma once

#include "engine/Ui/Text/Label.h"
#include "framework/Purchasing/IAPProduct.h"

namespace Ostrand::Subscriptions {

/// The club's offer in the adoption: what it gives, its price, the way to join and the legal links. It keeps the banner
/// away while it shows.
class SubscriptionView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SubscriptionView>& type);

    void OnSaveButtonClicked();
    void CloseSubscriptionView();
    void OnPrivacyPolicyButtonClicked();
    void OnTermsOfServiceButtonClicked();

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Velmor::Purchasing::IAPProduct> product;
    Engine::Ref<Engine::Label> subscriptionInfoText;
    /// With "{X}" where the price goes.
    Engine::LocalizedString localizedString;
};

}
